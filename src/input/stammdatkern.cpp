// The "Alle Stammdaten" window's rules.

#include "input/stammdatkern.h"

#include <algorithm>

#include "base/meldung.h"
#include "base/winstil.h"
#include "grid/ansichtseinstellungen.h"
#include "grid/ansichtseinstellungen_datei.h"
#include "grid/gridcodes.h"
#include "grid/gridkern.h"
#include "grid/spaltengridbasis.h"
#include "input/spalteninfo.h"
#include "input/stammdatspalten.h"
#include "input/stammfeld.h"
#include "input/stammkatalog.h"
#include "input/stammwerte.h"
#include "model/daten.h"
#include "model/dbaktionsklammer.h"
#include "model/dokumentaenderung.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/untdatenbank.h"
#include "views/editsperre.h"
#include "views/stammraum.h"

namespace {

constexpr std::uint32_t kHinweisStammdaten = 0x20;
constexpr int kLoeschenFrage = -(6502 * 100 + 1);
constexpr int kFragezeichenLehrer = -(10035 * 100 + 1);
constexpr int kEigenerAusweichraum = -(10092 * 100 + 1);
constexpr int kNameMehrmals = -(7 * 100 + 1);
constexpr int kSperreAlle = kSperreBefehle | kSperreVertretung;
constexpr int kRechtStammraum = 35;
constexpr int kSpalteKurz = 1;
constexpr int kSpalteLang = 2;
constexpr int kSpalteRaum = 3;

bool MitStammraum(char art) { return art == 'K' || art == 'L'; }

std::string WertText(CElement& element, int spalte)
{
    CSpaltenInfoArray werte;
    GetStammWerte(&element, &werte);
    return spalte < werte.GetSize() ? werte[spalte].m_strText : std::string();
}

}  // namespace

CStammdatKern::CStammdatKern(CSpaltenGridBasis& grid) : m_rGrid(grid) {}

int CStammdatKern::RechtVon(char art)
{
    if (art == 'F') return 227;
    if (art == 'T') return 228;
    return 226;
}

bool CStammdatKern::HatRecht() const { return CDbTabUser::HatRecht(RechtVon(m_cArt), 0, 2) != 0; }

CElement* CStammdatKern::ZeilenElement(int zeile) const
{
    if (zeile < m_rGrid.m_nErsteZeile || zeile >= m_rGrid.Grid().GetRows()) return nullptr;
    const int satz = m_rGrid.RecordOfRow(zeile);
    return satz >= 0 && satz < static_cast<int>(m_apZeilen.size()) ? m_apZeilen[static_cast<std::size_t>(satz)] : nullptr;
}

int CStammdatKern::ZeileVon(const CElement* element) const
{
    const auto it = std::find(m_apZeilen.begin(), m_apZeilen.end(), element);
    if (element == nullptr || it == m_apZeilen.end()) return -1;
    const auto satz = static_cast<std::size_t>(it - m_apZeilen.begin());
    return satz < m_rGrid.m_aZeileVonSatz.size() ? m_rGrid.m_aZeileVonSatz[satz] : -1;
}

int CStammdatKern::KatalogSpalte(int spalte) const
{
    const int feld = m_rGrid.FieldOfColumn(spalte);
    return feld >= 1 ? feld : -1;
}

std::string CStammdatKern::ZellText(int zeile, int spalte) const
{
    const CGridKern& g = m_rGrid.Grid();
    if (g.GetColDataType(spalte) == kZelleHaken) {
        return stammzugriff::Haken(g.GetCell(grid::Zelle::Haken, zeile, spalte, zeile, spalte).AlsInt() == 1);
    }
    return g.GetTextMatrix(zeile, spalte);
}

bool CStammdatKern::DarfAendern(const CElement& element) const
{
    return HatRecht() && CDbTabUser::CheckEdit(&element, CDb::kAktionElement, 0, 2) != 0;
}

void CStammdatKern::Melden(std::uint32_t hint, CElement* objekt) const
{
    if (m_Hinweis) {
        m_Hinweis(hint, objekt);
    } else {
        TheDaten().UpdateAllViews(static_cast<int>(hint));
    }
}

void CStammdatKern::Geaendert(CElement& element) const
{
    element.m_nFlags1 |= CElement::kGeaendert;
    MarkDokumentGeaendert();
}

// ---- rows ----

void CStammdatKern::ShowArt(char art)
{
    CGridKern& g = m_rGrid.Grid();
    const bool neuZeichnen = g.GetRedraw();
    g.SetRedraw(0);
    m_cArt = art;
    m_apZeilen.clear();
    if (const CElListe* liste = TheDaten().GetListe(art)) {
        for (const auto& element : liste->Elemente()) {
            if ((element->m_nFlags2 & (CElement::kGeloescht | CElement::kInaktiv)) != 0) continue;
            if (element->m_strName.empty() || element->m_strName == ".") continue;
            m_apZeilen.push_back(element.get());
        }
    }
    const int n = static_cast<int>(m_apZeilen.size());
    m_rGrid.SetRecordCount(n);
    StammArtAufbauen(m_rGrid, art, m_apZeilen, n);
    m_rGrid.WriteHeadings();
    m_rGrid.ColourColumns();
    m_rGrid.ApplyFormats();
    const int lang = m_rGrid.m_aSpalte[kSpalteLang];
    for (int i = 0; i < n; ++i) {
        const CElement& element = *m_apZeilen[static_cast<std::size_t>(i)];
        const int zeile = m_rGrid.m_aZeileVonSatz[static_cast<std::size_t>(i)];
        if (element.m_nVordergrund != 0)
            g.SetCell(grid::Zelle::Vordergrund, zeile, lang, zeile, lang, CGridWert(static_cast<std::int32_t>(element.m_nVordergrund)));
        if (element.m_nHintergrund != 0)
            g.SetCell(grid::Zelle::Hintergrund, zeile, lang, zeile, lang, CGridWert(static_cast<std::int32_t>(element.m_nHintergrund)));
    }
    m_rGrid.StandardBreitenEinpassen();
    g.SetRedraw(neuZeichnen ? 1 : 0);
}

void CStammdatKern::ArtWechseln(char art)
{
    m_rGrid.OnSaveSettings();
    StammGridEinrichten(m_rGrid, art, CStammBedingungen::Aktuell());
    CGridEinstellungen& s = m_rGrid.Speicher();
    s.SetSection(m_rGrid.m_strAbschnitt);
    m_rGrid.OnLoadSettings();
    if (AnsichtText(m_rGrid.m_strAbschnitt, "ActualSetting").empty()) {
        s.SaveCurrent();
        m_rGrid.SaveColSettings();
        s.SaveWindowRect();
        s.SavePrintLayout();
        m_rGrid.SaveFormats();
    }
    ShowArt(art);
    m_rGrid.Grid().SetRow(m_rGrid.m_nErsteZeile);
    m_rGrid.SetMarkColumn(m_rGrid.m_nErsteZeile, true);
}

void CStammdatKern::Fuellen() { StammArtFuellen(m_rGrid, m_cArt, m_apZeilen, static_cast<int>(m_apZeilen.size())); }

// ---- storing ----

bool CStammdatKern::EigenerAusweichraum(int zeile, int spalte, const std::string& text) const
{
    const CElement* element = ZeilenElement(zeile);
    if (m_cArt != 'R' || KatalogSpalte(spalte) != kSpalteRaum || element == nullptr || text != element->m_strName)
        return false;
    ShowMeldung(kEigenerAusweichraum);
    return true;
}

void CStammdatKern::ZelleSetzen(int zeile, int spalte)
{
    // A refused edit of the new-entry row leaves it empty; data rows are
    // written again from their elements.
    if (ZeilenElement(zeile) == nullptr) {
        m_rGrid.Grid().SetTextMatrix(zeile, spalte, "");
    } else {
        Fuellen();
    }
}

void CStammdatKern::StoreCell(int zeile, int spalte)
{
    const int c = KatalogSpalte(spalte);
    if (c < 1) return;
    CGridKern& g = m_rGrid.Grid();
    const std::string text = ZellText(zeile, spalte);
    int z1 = 0;
    int s1 = 0;
    int z2 = 0;
    int s2 = 0;
    g.GetSelection(z1, s1, z2, s2);
    if (zeile < z1 || zeile > z2) {
        z1 = z2 = zeile;
        s1 = s2 = spalte;
    }
    if (text == m_rGrid.m_strAlterText && z1 == z2) return;
    if (StammFeldGesperrt(m_cArt, c)) {
        ZelleSetzen(zeile, spalte);
        return;
    }
    const int neueZeile = g.GetRows() - 1;
    bool schritt = false;
    const auto schrittBeginnen = [&] {
        if (!schritt) m_Undo.BeginStep();
        schritt = true;
    };
    for (int z = z1; z <= z2; ++z) {
        CElement* element = ZeilenElement(z);
        if (element == nullptr) {
            if (z == neueZeile && z == zeile && c == kSpalteKurz && !text.empty()) {
                NeueZeile(text);
                return;
            }
            continue;
        }
        if (!DarfAendern(*element)) continue;
        const char verweis = StammVerweisArt(m_cArt, c);
        CElListe* liste = verweis != ' ' && !text.empty() ? TheDaten().GetListe(verweis) : nullptr;
        if (liste != nullptr) {
            // The question is asked here once; the field store then finds
            // the element, and a declined name is not stored at all.
            CElement* vorher = liste->FindByName(text, 0);
            CElement* ziel = vorher != nullptr ? vorher : liste->GetOrCreate(text, CElListe::kAnlegenFragen, nullptr);
            if (ziel == nullptr) continue;
            if (vorher == nullptr) {
                schrittBeginnen();
                m_Undo.AddElementAktion(CEingabeUndoEintrag::kAngelegt, *ziel);
                Geaendert(*ziel);
            }
        }
        std::string alt = WertText(*element, c);
        if (c == kSpalteRaum && MitStammraum(m_cArt)) m_strAlterRaum = alt;
        SetStammFeld(element, text, c);
        schrittBeginnen();
        m_Undo.AddFeldAenderung(CEingabeUndoEintrag::kFeld, *element, c, std::move(alt));
        Geaendert(*element);
    }
    Fuellen();
    if (z1 != z2 && s1 != s2) ShowArt(m_cArt);
    if (schritt) Melden(kHinweisStammdaten);
}

void CStammdatKern::NeueZeile(const std::string& text)
{
    CGridKern& g = m_rGrid.Grid();
    CElListe* liste = TheDaten().GetListe(m_cArt);
    if (liste == nullptr || !HatRecht()) {
        ZelleSetzen(g.GetRows() - 1, m_rGrid.m_aSpalte[kSpalteKurz]);
        return;
    }
    CElement* vorher = liste->FindByName(text, 0);
    CElement* element = vorher != nullptr ? vorher : liste->GetOrCreate(text, 0, nullptr);
    ShowArt(m_cArt);
    if (element == nullptr) return;
    if (vorher == nullptr) {
        m_Undo.BeginStep();
        m_Undo.AddElementAktion(CEingabeUndoEintrag::kAngelegt, *element);
        Geaendert(*element);
    }
    const int zeile = ZeileVon(element);
    if (zeile >= 0) g.SetRow(zeile);
    g.SetCol(m_rGrid.m_aSpalte[kSpalteKurz]);
    Melden(kHinweisStammdaten);
}

// ---- deleting, moving, renaming ----

bool CStammdatKern::DeleteRowElement(int satz)
{
    if (satz < 0 || satz >= static_cast<int>(m_apZeilen.size())) return true;
    CElement& element = *m_apZeilen[static_cast<std::size_t>(satz)];
    if (m_cArt == 'L' && element.m_strName == "?") {
        ShowMeldung(kFragezeichenLehrer);
        return true;
    }
    if (CheckEditLock(kSperreAlle, 10005, kSperreFeld, 0) != 0 || !DarfAendern(element)) return true;
    if (ShowMeldung(0, element.m_strName, kLoeschenFrage, {}, 0, MB_YESNO) != IDYES) return false;
    const std::uint8_t flagsVorher = element.m_nFlags1;
    const int zeile = m_rGrid.Grid().GetRow();
    element.Delete(0);
    // A refused deletion leaves the element as it was.
    if (!element.IsGeloescht()) return true;
    m_Undo.BeginStep();
    m_Undo.AddElementAktion(CEingabeUndoEintrag::kGeloescht, element, flagsVorher);
    MarkDokumentGeaendert();
    ShowArt(m_cArt);
    CGridKern& g = m_rGrid.Grid();
    g.SetRow(std::min(zeile, g.GetRows() - 1));
    m_rGrid.SetMarkColumn(g.GetRow(), true);
    Melden(kHinweisStammdaten);
    return true;
}

void CStammdatKern::ZeileVerschoben(int position)
{
    CElement* element = ZeilenElement(position);
    CElListe* liste = TheDaten().GetListe(m_cArt);
    if (element == nullptr || liste == nullptr) return;
    if (CheckEditLock(kSperreAlle, 10005, kSperreFeld, 0) != 0 || !DarfAendern(*element)) {
        ShowArt(m_cArt);
        return;
    }
    if (liste->MoveBefore(element, ZeilenElement(position + 1))) ShowArt(m_cArt);
    CGridKern& g = m_rGrid.Grid();
    const int zeile = ZeileVon(element);
    if (zeile >= 0) g.SetRow(zeile);
    m_rGrid.SetMarkColumn(g.GetRow(), true);
    element->m_nFlags1 |= CElement::kGeaendert;
    MarkDokumentGeaendert();
    Melden(kHinweisStammdaten);
}

bool CStammdatKern::Umbenennen(int zeile, const std::string& kurz, const std::string& lang)
{
    CElement* element = ZeilenElement(zeile);
    if (element == nullptr || kurz.empty()) return false;
    if (CheckEditLock(kSperreAlle, 10005, kSperreFeld, 0) != 0 || !DarfAendern(*element)) return false;
    const CElement* anderes = TheDaten().FindElement(kurz, std::string(1, m_cArt), CDaten::kFindExakt);
    if (anderes != nullptr && anderes != element) {
        ShowMeldung(kNameMehrmals);
        return false;
    }
    CGridKern& g = m_rGrid.Grid();
    g.SetTextMatrix(zeile, m_rGrid.m_aSpalte[kSpalteKurz], kurz);
    g.SetTextMatrix(zeile, m_rGrid.m_aSpalte[kSpalteLang], lang);
    element->m_strName = kurz;
    element->m_strLangname = lang;
    Geaendert(*element);
    Melden(kHinweisStammdaten);
    return true;
}

// ---- undo, colours, home rooms, drops ----

void CStammdatKern::Undo()
{
    if (m_Undo.IsEmpty() || CheckEditLock(kSperreAlle, 10005, kSperreFeld, 0) != 0) return;
    CGridKern& g = m_rGrid.Grid();
    const int zeile = g.GetRow();
    const int spalte = g.GetCol();
    m_Undo.UndoLast();
    ShowArt(m_cArt);
    if (zeile < g.GetRows()) g.SetRow(zeile);
    if (spalte < g.GetCols()) g.SetCol(spalte);
    Melden(kHinweisStammdaten);
}

std::vector<CElement*> CStammdatKern::AuswahlElemente() const
{
    const CGridKern& g = m_rGrid.Grid();
    std::vector<CElement*> elemente;
    CElement* aktuell = ZeilenElement(g.GetRow());
    if (aktuell == nullptr) return elemente;
    elemente.push_back(aktuell);
    int z1 = 0;
    int s1 = 0;
    int z2 = 0;
    int s2 = 0;
    g.GetSelection(z1, s1, z2, s2);
    if (g.GetRow() < z1 || g.GetRow() > z2) return elemente;
    for (int z = z1; z <= z2; ++z) {
        CElement* element = ZeilenElement(z);
        if (element != nullptr && element != aktuell) elemente.push_back(element);
    }
    return elemente;
}

void CStammdatKern::FarbenSetzen(const std::vector<CElement*>& elemente, bool keine, std::uint32_t text,
                                 std::uint32_t hintergrund)
{
    if (CheckEditLock(kSperreAlle, 10005, kSperreVerarbeitung, 0) != 0) return;
    bool geaendert = false;
    for (CElement* element : elemente) {
        if (!DarfAendern(*element)) continue;
        if (keine) {
            element->m_nFlags1 &= static_cast<std::uint8_t>(~CElement::kEigeneFarben);
            element->m_nVordergrund = 0;
            element->m_nHintergrund = 0xFFFFFF;
        } else {
            element->m_nFlags1 |= CElement::kEigeneFarben;
            element->m_nVordergrund = text;
            element->m_nHintergrund = hintergrund;
        }
        Geaendert(*element);
        geaendert = true;
    }
    CGridKern& g = m_rGrid.Grid();
    const int zeile = g.GetRow();
    ShowArt(m_cArt);
    g.SetCol(m_rGrid.m_aSpalte[kSpalteLang]);
    if (zeile < g.GetRows()) g.SetRow(zeile);
    if (geaendert) Melden(kHinweisStammdaten);
}

void CStammdatKern::StammraumFunktion(Stammraum funktion)
{
    if (!MitStammraum(m_cArt)) return;
    if (CDbTabUser::HatRecht(kRechtStammraum, 0, 2) == 0 || CDbTabUser::CheckRecht(kRechtStammraum, 0) == 0) return;
    const int zeile = m_rGrid.Grid().GetRow();
    CElement* element = ZeilenElement(zeile);
    if (element == nullptr || CheckEditLock(kSperreAlle, 10005, kSperreVerarbeitung, 0) != 0 || !DarfAendern(*element))
        return;
    const int feldId = StammFeldIdVon(m_cArt, kSpalteRaum);
    const std::string neu = m_rGrid.Grid().GetTextMatrix(zeile, m_rGrid.m_aSpalte[kSpalteRaum]);
    {
        const CDbAktionsKlammer aktion(kRechtStammraum);
        switch (funktion) {
        case Stammraum::Eintragen:
            element->RaumInUnterrichte(CElement::kRaumZuordnung);
            break;
        case Stammraum::Ersetzen:
        case Stammraum::Ueberschreiben: {
            CElement* alterRaum = TheDaten().FindElement(m_strAlterRaum, "R", 0);
            if (alterRaum == nullptr) break;
            element->m_pRaum = TheDaten().FindElement(neu, "R", 0);
            if (funktion == Stammraum::Ersetzen) {
                SpeicherRaumInUnterrichte(*element, feldId, false, m_strAlterRaum, neu);
            } else {
                element->RaumInUnterrichte(0);
            }
            Geaendert(*element);
            break;
        }
        }
    }
    MarkDokumentGeaendert();
    Melden(kHinweisStammdaten);
}

bool CStammdatKern::ElementAblegen(int zeile, int spalte, const CElement& element)
{
    const int c = KatalogSpalte(spalte);
    if (ZeilenElement(zeile) == nullptr || c < 1 || StammAblageSpalte(m_cArt, element.m_cArt) != c) return false;
    CGridKern& g = m_rGrid.Grid();
    m_rGrid.m_strAlterText = g.GetTextMatrix(zeile, spalte);
    g.SetTextMatrix(zeile, spalte, element.m_strName);
    StoreCell(zeile, spalte);
    return true;
}
