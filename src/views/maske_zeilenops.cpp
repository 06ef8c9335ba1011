// The runtime mask's operations on its rows as a set: copy, cut, paste,
// delete, the serial change of one field and following the grid's order.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/meldung.h"
#include "base/ziehinfo.h"
#include "base/periodenzahl.h"
#include "base/progmodus.h"
#include "base/taginfo.h"
#include "base/tageswerte.h"
#include "base/zeitbereich.h"
#include "base/winstil.h"
#include "calendar/fenster_sjkalender.h"
#include "document/hdoc.h"
#include "grid/griderweiterung.h"
#include "grid/gridkern.h"
#include "grid/gridmarke.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/feld.h"
#include "model/gru.h"
#include "model/maskenclip.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "model/untdatenbank.h"
#include "views/ansichtenverw.h"
#include "views/datumvergleich.h"
#include "views/editsperre.h"
#include "views/mask0.h"
#include "views/maske.h"
#include "views/maskspalten.h"

namespace {

constexpr int kZeilenLoeschenFrage = -(6502 * 100 + 1);
constexpr int kZeilenLoeschenPerioden = -(61400 * 100 + 1);
constexpr int kZeilenElementeLoeschen = -(61635 * 100 + 1);
constexpr int kZeilenFragezeichenLehrer = -(10035 * 100 + 1);

// "first - last" of the names of the first and the last selected element.
std::string ZeilenNamen(const std::vector<CElement*>& elemente)
{
    if (elemente.empty()) return {};
    std::string namen = elemente.front()->m_strName;
    if (elemente.size() > 1) namen += " - " + elemente.back()->m_strName;
    return namen;
}

// Copies (or with no source clears) the time requests and day values.
void ZeilenZeitwuensche(CElement& ziel, const CElement* quelle)
{
    if (quelle == nullptr) {
        ziel.m_Zeitwunsch.Clear();
        if (CTagesWerte* tage = ziel.GetTagesWerteZumAendern()) tage->Clear();
        return;
    }
    ziel.m_Zeitwunsch = quelle->m_Zeitwunsch;
    const CTagesWerte* von = quelle->GetTagesWerte();
    CTagesWerte* nach = ziel.GetTagesWerteZumAendern();
    if (von != nullptr && nach != nullptr) *nach = *von;
}

// The database right to change every element, checked before anything
// changes; the first refusal (whose reason the database layer shows) ends
// the check.
bool ZeilenRechteAlle(const std::vector<CElement*>& elemente)
{
    return std::all_of(elemente.begin(), elemente.end(), [](const CElement* element) {
        return CDbTabUser::CheckEdit(element, CDb::kAktionElement, 0, 2) != 0;
    });
}

bool ZeilenHatFragezeichenLehrer(const std::vector<CElement*>& elemente)
{
    return std::any_of(elemente.begin(), elemente.end(),
                       [](const CElement* element) { return element->m_cArt == 'L' && element->m_strName == "?"; });
}

// Every view of the document takes the hint (elements renamed or deleted).
void ZeilenAlleAnsichten(std::uint32_t hint)
{
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->UpdateAllViews(nullptr, hint);
}

}  // namespace

void CMaske::GetAuswahl(int& erste, int& letzte) const
{
    erste = 0;
    letzte = 0;
    if (m_pGrid != nullptr) CGridErweiterung::GetSelRowRange(*m_pGrid, erste, letzte);
}

std::vector<CElement*> CMaske::AuswahlElemente() const
{
    int erste = 0;
    int letzte = 0;
    GetAuswahl(erste, letzte);
    std::vector<CElement*> elemente;
    for (int zeile = erste; zeile <= letzte; ++zeile) {
        if (CElement* element = ZeilenElement(zeile)) elemente.push_back(element);
    }
    return elemente;
}

bool CMaske::ZeitwunschKopieren()
{
    if (m_nTyp != masktyp::kZw || m_pAktElement == nullptr || m_cArt == 'U') return false;
    TheMaskenClip().CopyZeitwuensche(m_pAktElement->m_Zeitwunsch, m_pAktElement->GetTagesWerte());
    return true;
}

std::string CMaske::OnEditCopy()
{
    // The lesson mask overrides these operations.
    // Gap: no element keeps substitution time-grid rows, so 'Vr' masks copy nothing; lesson time-request masks have no current lesson to copy.
    if (m_nTyp == masktyp::kZw) {
        ZeitwunschKopieren();
        return {};
    }
    TheMaskenClip().SetElement(m_pAktElement);
    if (m_pGrid == nullptr || m_pSpalten == nullptr) return {};
    std::string text;
    for (int spalte = 0; spalte < m_pGrid->GetCols(); ++spalte) {
        if (spalte > 0) text += '\t';
        text += m_pGrid->TextRef(0, spalte);
    }
    text += "\r\n";
    CElement* aktuell = m_pAktElement;
    for (CElement* element : AuswahlElemente()) {
        LoadFeldWerte(element, 0);
        std::string zeile = m_pSpalten->ZeileAlsText();
        if (element->m_cArt != 'G') {
            text += zeile + "\r\n";
            continue;
        }
        // Lesson groups: their week types, then one line per date range.
        const auto& gru = static_cast<const CGru&>(*element);
        zeile += '\t';
        for (int bit = 15; bit >= 0; --bit) {
            if (((gru.m_nWochentypen >> bit) & 1U) != 0) zeile += static_cast<char>('A' + 15 - bit);
        }
        if (gru.m_aUnterbrechungen.empty()) text += zeile + "\r\n";
        for (const CTeilbereich& bereich : gru.m_aUnterbrechungen) {
            text += zeile + '\t' + CTagInfo(bereich.m_Von.GetTag()).m_strKurz + '\t' +
                    CTagInfo(bereich.m_Bis.GetTag()).m_strKurz + "\r\n";
        }
    }
    if (aktuell != nullptr) LoadFeldWerte(aktuell, 0);
    return text;
}

void CMaske::OnEditCut()
{
    MarkDokumentGeaendert();
    if (m_nTyp == masktyp::kZw) {
        // the element keeps no time requests and, for classes and teachers, no day values
        if (!ZeitwunschKopieren()) return;
        m_pAktElement->m_Zeitwunsch.Clear();
        if (CTagesWerte* tage = m_pAktElement->GetTagesWerteZumAendern()) tage->Clear();
        ZeilenAlleAnsichten(32);  // the timetables show the new requests
        return;
    }
    const std::vector<CElement*> elemente = AuswahlElemente();
    if (elemente.empty()) return;
    if (!ZeilenRechteAlle(elemente)) return;
    if (ZeilenHatFragezeichenLehrer(elemente)) {
        ShowMeldung(kZeilenFragezeichenLehrer);
        m_bBeschaeftigt = true;
        return;
    }
    if (CheckEditLock(3, 10005, 1, 0) != 0) {
        m_bBeschaeftigt = true;
        return;
    }
    int erste = 0;
    int letzte = 0;
    GetAuswahl(erste, letzte);
    OnEnterZeile(erste);
    const int frage = GetPeriodenZahl() >= 2 && m_cArt == 'T' ? kZeilenLoeschenPerioden : kZeilenLoeschenFrage;
    if (ShowMeldung(0, ZeilenNamen(elemente), frage, {}, 0, MB_YESNO) != IDYES) {
        m_bBeschaeftigt = true;
        return;
    }
    for (CElement* element : elemente) element->Delete(0);
    m_bNeuAufbau = true;
    FillZeilen(0);
}

void CMaske::OnEditPaste()
{
    MarkDokumentGeaendert();
    if (m_nTyp == masktyp::kZw) {
        if (m_pAktElement == nullptr || m_cArt == 'U') return;
        TheMaskenClip().PasteZeitwuensche(m_pAktElement->m_Zeitwunsch, m_pAktElement->GetTagesWerteZumAendern());
        ZeilenAlleAnsichten(32);  // the timetables show the new requests
        return;
    }
    CElement* kopiert = TheMaskenClip().GetElement();
    if (kopiert == nullptr || kopiert->m_cArt != m_cArt || m_pListe == nullptr || m_pAktElement == nullptr) return;
    if (kopiert == m_pAktElement) {
        if (m_pListe->Duplikat(kopiert->m_strName, kopiert, 0) == nullptr) return;
    } else {
        if (CDbTabUser::CheckEdit(kopiert, CDb::kAktionElement, 0, 2) == 0) return;
        m_pListe->MoveBefore(kopiert, m_pAktElement);
    }
    m_bNeuAufbau = true;
    FillZeilen(0);
}

void CMaske::LoeschenElemente(bool fragen)
{
    if (m_pAktElement == nullptr) return;
    std::vector<CElement*> elemente = AuswahlElemente();
    if (elemente.empty()) elemente.push_back(m_pAktElement);
    if (!ZeilenRechteAlle(elemente)) return;
    m_bBeschaeftigt = false;
    if (ZeilenHatFragezeichenLehrer(elemente)) {
        ShowMeldung(kZeilenFragezeichenLehrer);
        m_bBeschaeftigt = true;
        return;
    }
    if (!(CProgModus::IsLightModus() && m_cArt == 'W') && CheckEditLock(3, 10005, 1, 0) != 0) {
        m_bBeschaeftigt = true;
        return;
    }
    if (fragen) {
        std::string text = MeldungText(kZeilenElementeLoeschen);
        if (const std::size_t stelle = text.find("%s"); stelle != std::string::npos) {
            text.replace(stelle, 2, ZeilenNamen(elemente));
        }
        if (ShowMeldungText(text, MB_YESNO) != IDYES) {
            m_bBeschaeftigt = true;
            return;
        }
    }
    m_bNeuAufbau = true;
    for (CElement* element : elemente) element->Delete(0);
    MarkDokumentGeaendert();
    if (CElement* nachbar = FindNachbar(elemente.back(), 0)) {
        m_bNeuAufbau = true;
        FillZeilen(0);
        ShowElement(nachbar, 0, 1);
    }
    ZeilenAlleAnsichten(0x20);
}

void CMaske::OnZeileEdit(CFeld& feld, bool ganzeListe, bool auswahl, bool kopiereZw, bool loescheZw)
{
    if (m_nTyp == FensterTyp("Ab")) return;
    if (CheckEditLock(3, 10005, 1, feld.m_nId) != 0) return;
    std::vector<CElement*> elemente;
    if (auswahl) {
        int erste = 0;
        int letzte = 0;
        GetAuswahl(erste, letzte);
        if (erste == letzte) {
            // One row: the marked rows of the whole mask.
            for (CElement* element : m_aZeilen) {
                if (!element->IsGeloescht() && (element->m_nFlags1 & CElement::kMarkiert) != 0) {
                    elemente.push_back(element);
                }
            }
        } else {
            elemente = AuswahlElemente();
        }
    } else if (ganzeListe && m_pListe != nullptr) {
        for (const auto& element : m_pListe->Elemente()) {
            if (!element->IsGeloescht()) elemente.push_back(element.get());
        }
    } else {
        for (CElement* element : m_aZeilen) {
            if (!element->IsGeloescht()) elemente.push_back(element);
        }
    }
    if (elemente.empty()) return;
    if (!ZeilenRechteAlle(elemente)) return;
    CElement* start = m_pAktElement;
    CAnsichtenVerw& verw = TheAnsichtenVerw();
    verw.m_bSerie = true;
    for (CElement* element : elemente) {
        if (kopiereZw || loescheZw) {
            // "Ändern" copies the current element's time requests: without
            // one there is nothing to copy, and nothing is deleted.
            if (kopiereZw && start == nullptr) continue;
            if (element != start) ZeilenZeitwuensche(*element, loescheZw ? nullptr : start);
            if (loescheZw && element == start) ZeilenZeitwuensche(*element, nullptr);
            continue;
        }
        m_pAktElement = element;
        LoadFeldWerte(element, 0);
        if (feld.m_nId == 12816) {
            feld.ReplaceKennzeichen(m_strSerieAlt, m_strSerieNeu);
        } else {
            if (m_strSerieAlt == "*") feld.m_strNeu = m_strSerieNeu;
            if (feld.m_strNeu == m_strSerieAlt || m_strSerieAlt == "*") {
                std::string neu = m_strSerieNeu;
                if (feld.m_nArt == CFeld::kCheck && !neu.empty() && neu != " " && neu != "0") neu = "x";
                feld.m_strNeu = neu;
            }
        }
        feld.StoreEdit(element);
    }
    verw.ResetAntworten();
    m_pAktElement = start;
    FillZeilen(0);
    ShowElement(start, 0, 1);
    MarkDokumentGeaendert();
}

void CMaske::ZeileAbhaken()
{
    if (m_pGrid != nullptr) GridMarkeSetzen(*m_pGrid, m_pGrid->GetRow(), true);
}

void CMaske::SyncZeilen()
{
    if (m_pGrid == nullptr || m_pSpalten == nullptr || m_pGrid->GetRows() <= 2) return;
    int schluessel = -1;
    for (const CFeld* feld : m_pSpalten->GetSpalten()) {
        if (feld->m_nId == 12001) schluessel = feld->m_nSpalte - 1;
    }
    if (schluessel < 0) return;
    std::size_t k = 0;
    for (int zeile = 1; zeile < m_pGrid->GetRows() && k < m_aZeilen.size(); ++zeile, ++k) {
        const std::string& name = m_pGrid->TextRef(zeile, schluessel);
        if (name.empty()) continue;
        const auto it = std::find_if(m_aZeilen.begin() + static_cast<std::ptrdiff_t>(k), m_aZeilen.end(),
                                     [&name](const CElement* element) { return element->m_strName == name; });
        if (it != m_aZeilen.end() && it != m_aZeilen.begin() + static_cast<std::ptrdiff_t>(k)) {
            std::iter_swap(it, m_aZeilen.begin() + static_cast<std::ptrdiff_t>(k));
        }
    }
}

void CMaske::SjKalenderGruppe(CGru* gru) const
{
    if (m_pSjKalender) m_pSjKalender->SetGruppe(gru);
}

bool CMaske::OnSchuljahresKalender()
{
    if (m_cArt != 'G' && m_cArt != 'K' && m_cArt != 'L' && m_cArt != 'R') return false;
    if (!m_pSjKalender) m_pSjKalender = std::make_unique<CFensterSjKalender>();
    CSjKalenderAufruf aufruf;
    aufruf.m_pOeffner = this;
    if (m_cArt == 'G') aufruf.m_pGru = dynamic_cast<CGru*>(m_pAktElement);
    else aufruf.m_pElement = m_pAktElement;
    m_pSjKalender->Oeffnen(aufruf);
    return true;
}

bool CMaske::SetZeilenFarbe(bool keineFarbe, std::uint32_t hintergrund, std::uint32_t vordergrund)
{
    std::vector<CElement*> elemente = AuswahlElemente();
    if (elemente.empty() && m_pAktElement != nullptr) elemente.push_back(m_pAktElement);
    if (elemente.empty()) return true;
    if (!ZeilenRechteAlle(elemente)) return false;
    for (CElement* element : elemente) {
        if (keineFarbe) {
            element->m_nFlags1 &= static_cast<std::uint8_t>(~CElement::kEigeneFarben);
            element->m_nHintergrund = 0;
            element->m_nVordergrund = 0xFFFFFF;
        } else {
            element->m_nFlags1 |= CElement::kEigeneFarben;
            element->m_nHintergrund = hintergrund;
            element->m_nVordergrund = vordergrund;
        }
        element->m_nFlags1 |= CElement::kGeaendert;
        if (m_pListe != nullptr) m_pListe->m_nFlags |= CElListe::kAenderungWerte;
    }
    FillZeilen(0);
    ShowElement(m_pAktElement, 0, 1);
    MarkDokumentGeaendert();
    return true;
}

int CMaske::Umbenennen(const std::string& kurzname, const std::string& langname)
{
    CElement* element = m_pAktElement;
    if (element == nullptr || kurzname.empty()) return -1;
    if (CDbTabUser::CheckEdit(element, CDb::kAktionElement, 0, 2) == 0) return -1;
    CElement* namensvetter = TheDaten().FindElement(kurzname, std::string(1, m_cArt), CDaten::kFindExakt);
    if (namensvetter != nullptr && namensvetter != element) {
        ShowMeldung(-(7 * 100 + 1));
        return 7;
    }
    element->m_strName = kurzname;
    const int lang = m_pMaske0 != nullptr ? m_pMaske0->PositionVon(12018) : -1;
    if (lang > 0 && lang < static_cast<int>(m_aFelder.size())) {
        CFeld& feld = *m_aFelder[static_cast<std::size_t>(lang)];
        LoadFeldWerte(element, 0);
        feld.m_strNeu = langname;
        feld.StoreEdit(element);
    } else {
        element->m_strLangname = langname;
    }
    element->m_nFlags1 |= CElement::kGeaendertIntern;
    MarkDokumentGeaendert();
    FillZeilen(0);
    ZeilenAlleAnsichten(0x20);
    m_bBeschaeftigt = false;
    return 0;
}

namespace {

// Whether the field's text counts as a value for the only-filled columns.
bool ZeilenHatWert(const CFeld& feld)
{
    const std::string& text = feld.m_strNeu;
    if (text.empty()) return false;
    if (feld.m_nArt == CFeld::kCheck && text == " ") return false;
    if (feld.m_nArt == CFeld::kZahl && text == "0") return false;
    if ((feld.m_nId == 12035 || feld.m_nId == 12823 || feld.m_nId == 12009 || feld.m_nId == 12016 ||
         feld.m_nId == 12816) &&
        text == " ") {
        return false;
    }
    return !(feld.m_nId == 12555 && text == "0");
}

}  // namespace

void CMaske::OnNurGefuellte()
{
    if (m_bNurGefuellt) {
        RestoreSichtbar();
        FillZeilen(0);
        return;
    }
    const auto* definition = m_pMaske0 != nullptr ? &m_pMaske0->GetFelder() : nullptr;
    m_aSichtbarAlt.clear();
    for (const auto& feld : m_aFelder) m_aSichtbarAlt.push_back(feld->IsGezeigt());
    std::vector<bool> gefuellt(m_aFelder.size(), false);
    CElement* aktuell = m_pAktElement;
    for (CElement* element : m_aZeilen) {
        if (element->IsGeloescht()) continue;
        LoadFeldWerte(element, 0);
        for (std::size_t i = 0; i < m_aFelder.size(); ++i) {
            if (ZeilenHatWert(*m_aFelder[i])) gefuellt[i] = true;
        }
    }
    if (aktuell != nullptr) LoadFeldWerte(aktuell, 0);
    // Every offered field with a value is shown, the others hidden; the
    // key column always stays.
    for (std::size_t i = 0; i < m_aFelder.size(); ++i) {
        if (!m_aFelder[i]->IsAktiv()) continue;
        const bool zeigen = gefuellt[i] || m_aFelder[i]->m_nId == 12001;
        m_aFelder[i]->SetAnzeige(CFeld::kGezeigt, zeigen);
        if (definition != nullptr && i < definition->size()) (*definition)[i]->SetAnzeige(CFeld::kGezeigt, zeigen);
    }
    m_bNurGefuellt = true;
    FillZeilen(0);
}

void CMaske::RestoreSichtbar()
{
    if (!m_bNurGefuellt) return;
    const auto* definition = m_pMaske0 != nullptr ? &m_pMaske0->GetFelder() : nullptr;
    for (std::size_t i = 0; i < m_aFelder.size() && i < m_aSichtbarAlt.size(); ++i) {
        m_aFelder[i]->SetAnzeige(CFeld::kGezeigt, m_aSichtbarAlt[i]);
        if (definition != nullptr && i < definition->size()) {
            (*definition)[i]->SetAnzeige(CFeld::kGezeigt, m_aSichtbarAlt[i]);
        }
    }
    m_bNurGefuellt = false;
}

void CMaske::SortiereSpalte(int spalte, int erste, int letzte)
{
    if (m_pGrid == nullptr || m_pSpalten == nullptr || m_pGrid->GetRows() < 4) return;
    if (spalte == m_nSortSpalte) {
        m_nSortSpalte = -1;
        m_bNeuAufbau = true;
        FillZeilen(0);
        return;
    }
    const CFeld* feld = m_pSpalten->FindBySpalte(spalte);
    if (feld == nullptr) return;
    int code = 7;  // text ascending
    if (feld->m_nArt == CFeld::kZahl || feld->m_nArt == CFeld::kDezimal) code = 1;
    if (feld->m_nArt == CFeld::kDatum || feld->m_nArt == CFeld::kPersonDatum) code = grid::kSortEigen;
    if (erste == letzte) {
        erste = m_pGrid->GetFixedRows();  // below the heading and a sum row
        letzte = m_pGrid->GetRows() - 2;  // without the new-entry row
    }
    m_pGrid->SetRow(erste);
    m_pGrid->SetRowSel(letzte);
    m_pGrid->SetCol(spalte);
    m_pGrid->SetColSel(spalte);
    if (code == grid::kSortEigen) {
        // the date column sorts by day numbers through the grid's own compare
        m_pGrid->SetEigenerVergleich([](int, std::string_view a, std::string_view b) { return VergleicheDatumText(a, b); });
    }
    m_pGrid->SetSort(code);
    m_pGrid->SetEigenerVergleich({});
    m_nSortSpalte = spalte;
    SyncZeilen();
    m_pGrid->SetRow(erste);
    m_pGrid->SetRowSel(erste);
    if (CElement* element = ZeilenElement(erste)) {
        if (m_nTyp != kUnterricht) LoadFeldWerte(element, 0);
        m_pAktElement = element;
    }
}

// ---- Dragging ----------------------------------------------------------------------

int CMaske::MoveSpalte(int feldId, int neu)
{
    const int erste = m_nTyp == kUnterricht ? 2 : 1;
    CFeld* feld = nullptr;
    for (const auto& kopie : m_aFelder) {
        if (kopie->m_nId == feldId && kopie->IsGezeigt() && kopie->IsAktiv()) feld = kopie.get();
    }
    if (feld == nullptr || neu < erste || feld->m_nSpalte == neu) return 0;
    const int alt = feld->m_nSpalte;
    for (const auto& kopie : m_aFelder) {
        if (!kopie->IsGezeigt() || !kopie->IsAktiv() || kopie.get() == feld) continue;
        const int p = kopie->m_nSpalte;
        if (alt < neu && p > alt && p <= neu) kopie->m_nSpalte = static_cast<std::int16_t>(p - 1);
        if (neu < alt && p >= neu && p < alt) kopie->m_nSpalte = static_cast<std::int16_t>(p + 1);
    }
    feld->m_nSpalte = static_cast<std::int16_t>(neu);
    // The definition keeps the new order.
    if (m_pMaske0 != nullptr) {
        const auto& ziel = m_pMaske0->GetFelder();
        for (std::size_t i = 0; i < m_aFelder.size() && i < ziel.size(); ++i) ziel[i]->m_nSpalte = m_aFelder[i]->m_nSpalte;
    }
    return 1;
}

bool CMaske::StartZellZug(int zeile, int spalte)
{
    if (m_pGrid == nullptr || m_pSpalten == nullptr) return false;
    const CFeld* feld = spalte >= 0 && spalte < m_pSpalten->GetAnzahl()
                            ? m_pSpalten->GetSpalten()[static_cast<std::size_t>(spalte)]
                            : nullptr;
    CAnsichtenVerw& verw = TheAnsichtenVerw();
    verw.m_strDragText = m_pGrid->GetTextMatrix(zeile, spalte);
    verw.m_nDragFeld = feld != nullptr ? feld->m_nId : 0;
    verw.m_pDragElement = m_nTyp == kStammdaten ? m_pAktElement : nullptr;
    if (feld != nullptr && feld->m_nArt == CFeld::kCheck) return false;
    m_pSpalten->m_bBeschaeftigt = true;
    return true;
}

void CMaske::OnDrop(int zeile, int spalte)
{
    if (m_pSpalten != nullptr) m_pSpalten->m_bBeschaeftigt = false;
    const CDragInfo* drag = GetCurrentDrag();
    const bool stammOderUnt = m_nTyp == kStammdaten || m_nTyp == kUnterricht;
    if (drag != nullptr) {
        if (stammOderUnt && (zeile <= 0 || spalte == 0)) return;
        if (ZeilenElement(zeile) != nullptr) DropElementAufZeile(*drag, zeile, spalte);
        return;
    }
    CAnsichtenVerw& verw = TheAnsichtenVerw();
    if (zeile <= 0) {
        if (MoveSpalte(verw.m_nDragFeld, spalte + 1) != 0) FillZeilen(1);
        return;
    }
    int schluessel = -1;
    if (m_pSpalten != nullptr) {
        for (const CFeld* feld : m_pSpalten->GetSpalten()) {
            if (feld->m_nId == 12001) schluessel = feld->m_nSpalte - 1;
        }
    }
    if (m_nTyp == kStammdaten && spalte == schluessel) {
        ShowMeldung(-(61365 * 100 + 1));
        return;
    }
    if (ZeilenElement(zeile) == nullptr || m_pGrid == nullptr || m_pSpalten == nullptr) return;
    OnEnterZeile(zeile);
    m_pGrid->SetRow(zeile);
    m_pGrid->SetCol(spalte);
    if (spalte > schluessel) {
        m_pGrid->SetTextMatrix(zeile, spalte, verw.m_strDragText);
        m_pSpalten->OnAfterEdit(zeile, spalte);
    }
}

int CMaske::DropElementAufZeile(const CDragInfo& drag, int zeile, int spalte)
{
    const auto& objekte = drag.GetObjects();
    if (objekte.empty() || m_pSpalten == nullptr || spalte < 0 || spalte >= m_pSpalten->GetAnzahl()) return 0;
    CElement* element = ZeilenElement(zeile);
    if (element == nullptr) return 0;
    CFeld& feld = *m_pSpalten->GetSpalten()[static_cast<std::size_t>(spalte)];
    const int id = feld.m_nId;
    const char art = static_cast<char>(drag.GetKind());
    const auto* erstes = static_cast<const CElement*>(objekte.front().first);
    std::string text;
    const bool einzeln = (art == 'F' && id == 12114) || (art == 'L' && (id == 12118 || id == 12490)) ||
                         (art == 'R' && (id == 12004 || id == 12029 || id == 12098 || id == 12100 || id == 12566)) ||
                         (art == 'K' && (id == 12039 || id == 12259 || id == 12566));
    if (einzeln) {
        text = erstes->m_strName;
    } else if (art == 'K' && id == 12789) {
        text = drag.ObjectNames();
    } else {
        return 0;
    }
    m_pAktElement = element;
    LoadFeldWerte(element, 0);
    feld.m_strNeu = text;
    if (feld.CheckChange(3) != 0 && feld.CheckEingabe() != 0) feld.StoreEdit(element);
    if (m_pGrid != nullptr) {
        m_pGrid->SetRow(zeile);
        m_pGrid->SetCol(spalte);
        m_pGrid->SetTextMatrix(zeile, spalte, feld.m_strNeu);
    }
    return 1;
}

// ---- Update hints ------------------------------------------------------------------

bool CMaske::HasWertSpalten() const
{
    if (m_nTyp != kStammdaten || m_cArt != 'L') return false;
    return std::any_of(m_aFelder.begin(), m_aFelder.end(), [](const auto& feld) {
        return (feld->m_nId == 12027 || feld->m_nId == 12183) && feld->IsGezeigt() && feld->IsAktiv();
    });
}

void CMaske::OnUpdate(std::uint32_t hint, CElement* objekt, bool vonSelbst, IHDocAnsicht::AnsichtsArt quelle)
{
    if (m_nTyp == FensterTyp("Vt") || m_nTyp == FensterTyp("Ab") || m_nTyp == FensterTyp("Wv")) return;
    const auto neuFuellen = [this] {
        m_nSortSpalte = -1;
        m_bNeuAufbau = true;
        FillZeilen(0);
    };
    if ((hint & 0x20U) != 0) neuFuellen();
    if ((hint & 0x80U) != 0 && HasWertSpalten()) neuFuellen();
    if ((hint & 0x200000U) != 0 && m_pAktElement != nullptr) LoadFeldWerte(m_pAktElement, 0);
    if ((hint & (0x1000U | 0x100000U)) != 0) return;
    if ((hint & 0x800000U) != 0 && m_cArt == 'G') {
        ShowElement(objekt, 0, 1);
        return;
    }
    if (vonSelbst) return;
    if ((hint & 0x04U) != 0) {
        // The teacher proposals do not move a teacher lesson mask; the
        // all-master-data grid's edits show in the masks of their kind.
        if (quelle == IHDocAnsicht::AnsichtsArt::LehrerVorschlag && IsUntMaske() && m_cArt == 'L') return;
        CElement* aktuell = TheDaten().GetAktElemente().front();
        if (quelle == IHDocAnsicht::AnsichtsArt::AlleStammdaten && aktuell != nullptr && aktuell->m_cArt == m_cArt) {
            m_bNeuAufbau = true;
            FillZeilen(0);
        }
        const bool andereArt = aktuell == nullptr || aktuell->m_cArt != m_cArt;
        const bool folgen = !(m_nFixiert == 2 || ((m_nFixiert == 1 || IsUntMaske()) && andereArt));
        if (folgen && aktuell != nullptr) ShowElement(aktuell, 1, 1);
    }
    if ((hint & 0x01U) != 0 && IsUntMaske() && m_nFixiert != 2) {
        AktUntUebernehmen();
        m_bNeuAufbau = true;
        FillZeilen(0);
    }
}

// ---- Moving rows -------------------------------------------------------------------

int CMaske::VorZeilenZug(int zeile, int position)
{
    m_pZugElement = nullptr;
    if (m_pGrid == nullptr) return zeile;
    const int neueZeile = m_pGrid->GetRows() - 1;
    if (zeile == neueZeile) return zeile;  // the new-entry row stays in place
    CElement* element = ZeilenElement(zeile);
    if (element == nullptr) element = TheDaten().GetAktElement(m_cArt);
    if (element == nullptr || CDbTabUser::CheckEdit(element, CDb::kAktionElement, 0, 2) == 0) return zeile;
    m_pZugElement = element;
    return position >= neueZeile ? neueZeile - 1 : position;
}

void CMaske::NachZeilenZug(int zeile, int position)
{
    CElement* element = m_pZugElement;
    m_pZugElement = nullptr;
    if (element == nullptr || zeile == position || m_pListe == nullptr) return;
    // Moved down: in front of the element below the drop place.
    const CElement* vor = ZeilenElement(position > zeile ? position + 1 : position);
    const int vorher = m_pListe->IndexOf(element);
    if (!m_pListe->MoveBefore(element, vor)) return;
    if (m_pListe->IndexOf(element) == vorher) return;
    MarkDokumentGeaendert();
    m_bNeuAufbau = true;
    FillZeilen(0);
}

bool HatTochterPerioden()
{
    if (GetPeriodenZahl() < 2) return false;
    const CPeriodenVerw& verw = ThePeriodenVerw();
    const CPeriode* aktuell = verw.m_pAktivePeriode;
    if (aktuell == nullptr) return false;
    return std::any_of(verw.m_apPerioden.begin(), verw.m_apPerioden.end(),
                       [aktuell](const auto& periode) { return periode->m_pMutter == aktuell; });
}
