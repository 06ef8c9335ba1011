// The lesson mask: its rows, the fill, the current lesson, navigation, the
// settings and the sum row.

#include "base/programm.h"
#include "views/maskeunt.h"
#include "views/untlupezeilen.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <utility>

#include "base/elementbefehle.h"
#include "base/meldung.h"
#include "base/schuljahrbasis.h"
#include "base/winstil.h"
#include "base/zeitbereich.h"
#include "base/texttabelle.h"
#include "base/textrand.h"
#include "document/hdoc.h"
#include "document/hdocumgebung.h"
#include "grid/gridkern.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/feld.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"
#include "model/untpuffer.h"
#include "views/ansichtenverw.h"
#include "views/filterbedingung.h"
#include "views/mask0.h"
#include "views/maskspalten.h"
#include "views/untmaskenfragen.h"

namespace {

struct CUntZeilenFilterHaken {
    using Typ = UntZeilenFilter;
};

UntZeilenFilter& UntZeilenFilterSlot()
{
    return TheDienste().Wert<CUntZeilenFilterHaken>();
}

// The lesson fields kept per coupling line, which the sum row adds line by
// line.
bool IstSummenZeilenFeld(int id)
{
    switch (id) {
    case 12114: case 12118: case 12119: case 12166: case 12335: case 12636: case 12690: case 12696:
    case 12889: case 12890: case 12891: case 12899: case 12903: case 18437: case 18438: case 18439:
        return true;
    default:
        return false;
    }
}

constexpr int kUntSortFrage = 6507;
constexpr int kUntAlleImBereich = 0x20;  // every lesson of the element in force in the range

}  // namespace

void SetUntZeilenFilter(UntZeilenFilter filter) { UntZeilenFilterSlot() = std::move(filter); }

bool PasstUntZeilenFilter(CMaskeUnt& maske, CUnt& unt)
{
    const UntZeilenFilter& filter = UntZeilenFilterSlot();
    return filter ? filter(maske, unt) : maske.PasstFilterBedingungen(unt);
}

bool CMaskeUnt::PasstFilterBedingungen(CUnt& unt)
{
    const bool gefiltert =
        std::any_of(m_aFelder.begin(), m_aFelder.end(), [](const auto& feld) { return !feld->m_strExtra1.empty(); });
    if (!gefiltert) return true;
    // The lesson's field texts as its row would show them.
    CUnt* vorher = m_pAktUnt;
    m_pAktUnt = &unt;
    FeldInhalte(1);
    int ergebnis = 1;
    for (const auto& feld : m_aFelder) {
        if (feld->m_strExtra1.empty()) continue;
        CFilterBedingung bedingung;
        char art = 0;
        int flags = 0;
        switch (feld->m_nId) {
        case 12114: art = 'F'; break;
        case 12118: art = 'L'; break;
        case 12889: art = 'K'; break;
        case 12890: art = 'R'; flags = CUnt::kElNullUeberspringen; break;
        case 12891: art = 'R'; flags = CUnt::kElWunschRaum; break;
        default: break;
        }
        if (art != 0 || feld->m_nId == 12017) {
            // Element fields: the lesson holds an element of the pattern;
            // two double quotes ask for a coupling line without an element
            // of the kind. The subject group: one of the lesson's subjects
            // is in a group of the pattern.
            std::string muster = feld->m_strExtra1;
            bedingung.Parse(muster);
            bool hat = false;
            if (feld->m_nId == 12017) {
                hat = unt.HatFachgruppe(muster);
            } else if (muster == "\"\"") {
                hat = unt.HatLeereZeile(art);
            } else {
                hat = unt.HasElementName(muster, art, flags);
            }
            bedingung.m_bErgebnis = hat != (bedingung.m_bNicht != 0) ? 1 : 0;
        } else {
            bedingung.Pruefe(feld->m_strExtra1, feld->m_nArt, feld->m_strNeu);
        }
        ergebnis = bedingung.Verknuepfe(ergebnis);
    }
    m_pAktUnt = vorher;
    if (vorher != nullptr) FeldInhalte(1);
    return ergebnis != 0;
}

CMaskeUnt::CMaskeUnt(CMask0& maske0) : CMaske(maske0), m_pFragen(std::make_unique<CUntMaskenFragen>())
{
    m_bWoche = maske0.HatOption(kOptionWoche);
    m_bVererbteKz = !maske0.HatOption(kOptionOhneVererbte);
    m_bSummenzeile = maske0.HatOption(kOptionSummenzeile);
    m_bOptBit3 = maske0.HatOption(kOptionBit3);
    m_nSummenZeilen = GetExtra();
    m_pAktUnt = TheDaten().m_pAktUnt;
    if (m_pAktUnt != nullptr && m_pAktUnt->IsGeloescht()) m_pAktUnt = nullptr;
    m_pKopplung = std::make_unique<CUntPuffer>(m_pAktUnt);
    const bool abfrage = maske0.HatOption('A');
    m_pKopplung->m_pElement = abfrage && GetArt() != 'F' ? nullptr : m_pAktElement;
}

CMaskeUnt::~CMaskeUnt()
{
    Release();
    if (CMask0* def = GetMask0()) def->m_pElement = m_pAktElement;
}

void CMaskeUnt::Release()
{
    // A comparison running when the window closes gives the fields their
    // visibility back.
    if (m_bVergleich) EndeVergleich();
    if (IsNurGefuellteFelder()) ToggleNurGefuellteFelder();
    m_pKopplung.reset();
}

void CMaskeUnt::ToggleNurGefuellteFelder()
{
    if (IsNurGefuellteFelder()) {
        for (std::size_t i = 0; i < m_aFelder.size() && i < m_aGezeigtVorher.size(); ++i) {
            m_aFelder[i]->SetAnzeige(CFeld::kGezeigt, m_aGezeigtVorher[i]);
        }
        m_aGezeigtVorher.clear();
    } else {
        std::vector<bool> gefuellt(m_aFelder.size(), false);
        CUnt* aktuell = m_pAktUnt;
        for (CUnt* unt : m_aUntZeilen) {
            m_pAktUnt = unt;
            FeldInhalte(1);
            for (std::size_t i = 0; i < m_aFelder.size(); ++i) {
                const CFeld& feld = *m_aFelder[i];
                const std::string& text = feld.m_strNeu;
                const bool leer = text.empty() || (feld.m_nArt == CFeld::kCheck && text == " ") ||
                                  (feld.m_nArt == CFeld::kZahl && text == "0") ||
                                  ((feld.m_nId == 12908 || feld.m_nId == 12022 || feld.m_nId == 13219) && text == " ");
                if (!leer) gefuellt[i] = true;
            }
        }
        m_pAktUnt = aktuell;
        for (std::size_t i = 0; i < m_aFelder.size(); ++i) {
            m_aGezeigtVorher.push_back(m_aFelder[i]->IsGezeigt());
            m_aFelder[i]->SetAnzeige(CFeld::kGezeigt, gefuellt[i]);
        }
        if (m_aGezeigtVorher.empty()) m_aGezeigtVorher.push_back(false);
    }
    FillZeilen(0);
}

CFeld* CMaskeUnt::UntFeld(int feldId) const
{
    for (const auto& feld : m_aFelder) {
        if (feld->m_nId == feldId) return feld.get();
    }
    return nullptr;
}

bool CMaskeUnt::PasstInWoche(const CUnt& unt) const
{
    if (!m_bWoche) return true;
    CDatum von = m_dWocheVon;
    if (von.IsEmpty()) von = AktuellesSchuljahr().m_Heute;
    const int anfang = von.GetTag();
    return unt.GetVonTag() < anfang + 7 && unt.GetBisTag() >= anfang;
}

void CMaskeUnt::BuildUntZeilen(int flags)
{
    CUnt* vorher = m_pAktUnt;
    m_aUntZeilen.clear();
    CDaten& daten = TheDaten();
    const bool abfrage = GetMask0() != nullptr && GetMask0()->HatOption('A');
    const char art = GetArt();
    if ((art == 'K' || art == 'L') && !abfrage) {
        if (m_pAktElement == nullptr) {
            // no current element: the first of the kind becomes current
            if (CElListe* liste = daten.GetListe(art)) {
                for (int i = 0; i < liste->GetSize() && m_pAktElement == nullptr; ++i) {
                    CElement* element = liste->GetAt(i);
                    if (element != nullptr && !element->IsGeloescht()) m_pAktElement = element;
                }
            }
            if (m_pAktElement != nullptr) daten.SetAktElement(m_pAktElement);
        }
        // The element's lessons in force in the listed week, else in the
        // program's current range.
        CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
        const CZeitbereich* bereich = schuljahr.m_pAktuellerBereich;
        CZeitbereich woche;
        if (m_bWoche) {
            if (m_dWocheVon.IsEmpty()) m_dWocheVon = schuljahr.m_Heute;
            woche.m_Von = m_dWocheVon;
            woche.m_Bis = CDatum::FromTag(m_dWocheVon.GetTag() + 6);
            woche.SetAllWeekTypes();
            woche.Recount();
            bereich = &woche;
        }
        if (auto* stpEl = dynamic_cast<CStpEl*>(m_pAktElement)) {
            std::vector<CUnt*> unterrichte;
            stpEl->GetUnterrichteMitKlasse(unterrichte, bereich, kUntAlleImBereich);
            for (CUnt* unt : unterrichte) {
                if (PasstInWoche(*unt)) m_aUntZeilen.push_back(unt);
            }
        }
    } else if (art == 'F' || abfrage) {
        const CElement* fach = art == 'F' && !abfrage ? m_pAktElement : nullptr;
        if (CFeld* fachFeld = UntFeld(12114); fachFeld != nullptr && fach != nullptr) fachFeld->m_strExtra1 = fach->m_strName;
        for (const auto& unt : TheUntListe().Unterrichte()) {
            if (unt->IsGeloescht() || !PasstInWoche(*unt)) continue;
            if (fach != nullptr && std::find(unt->m_apFa.begin(), unt->m_apFa.end(), fach) == unt->m_apFa.end()) continue;
            if (!PasstUntZeilenFilter(*this, *unt)) continue;
            m_aUntZeilen.push_back(unt.get());
        }
    }
    if ((flags & 2) == 0) SortUntZeilen();
    if (m_bVergleich) SammleVglUnt();
    m_pAktUnt = FindUntZeile(vorher) >= 0 ? vorher : (m_aUntZeilen.empty() ? nullptr : m_aUntZeilen.front());
    if (m_pKopplung) {
        m_pKopplung->Load(m_pAktUnt, 0);
        m_pKopplung->m_pElement = abfrage && art != 'F' ? nullptr : m_pAktElement;
    }
    m_bNeuAufbau = false;
}

void CMaskeUnt::SortUntZeilen()
{
    std::vector<const CFeld*> schluessel;
    for (const auto& feld : m_aFelder) {
        if (feld->IsGezeigt() && feld->m_nSortNr > 0) schluessel.push_back(feld.get());
    }
    if (schluessel.empty() || m_aUntZeilen.size() < 2 || !m_pKopplung) return;
    std::stable_sort(schluessel.begin(), schluessel.end(),
                     [](const CFeld* a, const CFeld* b) { return a->m_nSortNr < b->m_nSortNr; });
    // One key per sort field: numbers by value, everything else by text.
    struct CUntSortWert {
        long zahl = 0;
        std::string text;
        bool operator<(const CUntSortWert& b) const { return zahl != b.zahl ? zahl < b.zahl : text < b.text; }
    };
    CUnt* aktuell = m_pAktUnt;
    const int zustand = m_nFuellZustand;
    m_nFuellZustand = 2;
    std::vector<std::pair<std::vector<CUntSortWert>, CUnt*>> zeilen;
    for (CUnt* unt : m_aUntZeilen) {
        m_pAktUnt = unt;
        FeldInhalte(1);
        std::vector<CUntSortWert> werte;
        for (const CFeld* feld : schluessel) {
            const bool zahl = feld->m_nArt == CFeld::kZahl || feld->m_nArt == CFeld::kDezimal;
            werte.push_back(zahl ? CUntSortWert{std::atol(feld->m_strNeu.c_str()), {}} : CUntSortWert{0, feld->m_strNeu});
        }
        zeilen.emplace_back(std::move(werte), unt);
    }
    std::stable_sort(zeilen.begin(), zeilen.end(), [](const auto& a, const auto& b) {
        return std::lexicographical_compare(a.first.begin(), a.first.end(), b.first.begin(), b.first.end());
    });
    for (std::size_t i = 0; i < zeilen.size(); ++i) m_aUntZeilen[i] = zeilen[i].second;
    m_pAktUnt = aktuell;
    m_nFuellZustand = zustand;
}

int CMaskeUnt::FindUntZeile(const CUnt* unt) const
{
    if (unt == nullptr) return -1;
    const auto it = std::find(m_aUntZeilen.begin(), m_aUntZeilen.end(), unt);
    return it == m_aUntZeilen.end() ? -1 : static_cast<int>(it - m_aUntZeilen.begin());
}

int CMaskeUnt::FillZeilen(int flags)
{
    if (m_bVergleich) {
        // Comparing: the rows and the other period's lessons are collected
        // anew on every fill, and marked again.
        BuildUntZeilen(flags);
        const int ergebnis = VergleichFuellen(flags);
        if (m_bNurUnterschiede && GetGrid() != nullptr) {
            m_aVglLeerSpalten.resize(static_cast<std::size_t>(GetGrid()->GetCols()));
            std::iota(m_aVglLeerSpalten.begin(), m_aVglLeerSpalten.end(), 0);
        }
        VergleichMarkieren();
        return ergebnis;
    }
    if (m_bNeuAufbau) BuildUntZeilen(flags);
    const int extra = GetExtra();
    m_nSummenZeilen = extra;
    const int n = GetZeilenZahl();
    CGridKern* grid = GetGrid();
    CMaskSpalten* spalten = GetSpalten();
    if (grid == nullptr || spalten == nullptr) return 0;
    CUnt* vorher = m_pAktUnt;
    m_nFuellZustand = 2;
    spalten->Build();
    spalten->SetupSpalten();
    grid->SetRedraw(0);
    grid->SetRows(extra + n + 1);
    grid->SetFixedRows(extra + 1);
    const int altZeile = spalten->m_nZeile;
    for (int i = 0; i < n; ++i) {
        m_pAktUnt = m_aUntZeilen[static_cast<std::size_t>(i)];
        FeldInhalte(1);
        spalten->m_nZeile = extra + 1 + i;
        spalten->WriteZeile(9);
    }
    spalten->m_nZeile = altZeile >= extra + 1 && altZeile <= extra + n ? altZeile : extra + 1;
    const CFeld* zweites = m_aFelder.size() > 1 ? m_aFelder[1].get() : nullptr;
    grid->SetFixedCols(std::min(grid->GetCols(), zweites != nullptr && zweites->IsGezeigt() ? 2 : 1));
    spalten->FormatSpalten(flags);
    CUnt* aktuell = nullptr;
    if (n > 0) {
        aktuell = m_aUntZeilen.front();
        if ((flags & 1) != 0) {
            grid->SetRow(extra + 1);
        } else if (FindUntZeile(vorher) >= 0) {
            aktuell = vorher;
        }
    }
    grid->SetRows(extra + n + 2);
    grid->SetFixedRows(extra + 1);
    m_pAktUnt = aktuell;
    if (m_bSummenzeile) FormatZeilen();
    m_nFuellZustand = 0;
    grid->SetRedraw(1);
    m_pAktUnt = nullptr;
    SetAktUnt(aktuell);
    TitelSetzen();
    m_bNeuFuellen = false;
    return n + 1;
}

void CMaskeUnt::TitelSetzen()
{
    std::string titel;
    const bool abfrage = GetMask0() != nullptr && GetMask0()->HatOption('A');
    if (abfrage) {
        titel = LinguaText(2911, 2);
    } else if (m_pAktElement == nullptr) {
        titel = LinguaText(6029, 1);
    } else {
        titel = m_pAktElement->m_strLangname.empty() ? m_pAktElement->m_strName : m_pAktElement->m_strLangname;
    }
    if (GetMask0() != nullptr) titel += " / " + GetMask0()->m_strName;
    m_strTitel = titel;
}

int CMaskeUnt::SetAktUnt(CUnt* unt)
{
    if (unt == nullptr) {
        m_pAktUnt = nullptr;
        if (m_pKopplung) m_pKopplung->Load(nullptr, 0);
        if (m_pLupe != nullptr) m_pLupe->SetUnt(nullptr, 0);
        return 0;
    }
    if (unt->IsGeloescht()) return 0;
    m_nLehrerPos = 0;
    m_pAktUnt = unt;
    FeldInhalte(0);
    if (CGridKern* grid = GetGrid(); grid != nullptr) {
        if (const int zeile = FindObjektZeile(unt); zeile > 0) {
            grid->SetRow(zeile);
            if (GetSpalten() != nullptr) GetSpalten()->m_nZeile = zeile;
        }
    }
    TheDaten().m_pAktUnt = unt;
    if (m_pLupe != nullptr) m_pLupe->SetUnt(unt, 0);
    return 1;
}

int CMaskeUnt::FindObjektZeile(const CUnt* unt) const
{
    const CGridKern* grid = GetGrid();
    if (unt == nullptr || grid == nullptr) return -1;
    if (m_bVergleich) {
        // Every row of a pair carries the lesson of this period.
        for (int zeile = grid->GetFixedRows(); zeile < grid->GetRows(); ++zeile) {
            if (grid->GetRowData(zeile).AlsZeiger() == unt) return zeile;
        }
        return -1;
    }
    const std::string nummer = std::to_string(unt->m_nNummer);
    for (int zeile = grid->GetFixedRows(); zeile < grid->GetRows(); ++zeile) {
        std::string text = grid->GetTextMatrix(zeile, 0);
        if (const auto pos = text.find("(c)"); pos != std::string::npos) text.erase(pos, 3);
        if (Getrimmt(text) == nummer) return zeile;
    }
    return -1;
}

int CMaskeUnt::FindLeerZeile() const
{
    const CGridKern* grid = GetGrid();
    if (grid == nullptr) return -1;
    for (int zeile = 1; zeile < grid->GetRows(); ++zeile) {
        if (grid->GetTextMatrix(zeile, 0).empty()) return zeile;
    }
    return -1;
}

CUnt* CMaskeUnt::FindNachbarUnt(const CUnt* unt, int modus) const
{
    if (m_aUntZeilen.empty()) return nullptr;
    const int n = GetZeilenZahl();
    switch (modus) {
    case 1: return m_aUntZeilen.front();
    case 2: return m_aUntZeilen.back();
    case 3:
    case 4: {
        if (FindUntZeile(unt) < 0) return m_aUntZeilen.front();
        CUnt* nachbar = GetNachbarUnt(unt, modus == 3 ? -1 : 1);
        return nachbar != nullptr ? nachbar : m_aUntZeilen[static_cast<std::size_t>(modus == 3 ? 0 : n - 1)];
    }
    default: return nullptr;
    }
}

CUnt* CMaskeUnt::GetNachbarUnt(const CUnt* unt, int schritt) const
{
    const int position = FindUntZeile(unt);
    if (position < 0) return nullptr;
    CUnt* vorher = nullptr;
    for (int i = position - 1; i >= 0 && vorher == nullptr; --i) {
        CUnt* kandidat = m_aUntZeilen[static_cast<std::size_t>(i)];
        if (!kandidat->IsGeloescht()) vorher = kandidat;
    }
    CUnt* nachher = nullptr;
    for (std::size_t i = static_cast<std::size_t>(position) + 1; i < m_aUntZeilen.size() && nachher == nullptr; ++i) {
        if (!m_aUntZeilen[i]->IsGeloescht()) nachher = m_aUntZeilen[i];
    }
    if (schritt > 0) return nachher;
    if (schritt < 0) return vorher;
    return nachher != nullptr ? nachher : vorher;
}

void CMaskeUnt::SyncZeilen()
{
    const CGridKern* grid = GetGrid();
    if (grid == nullptr || m_bVergleich) return;
    std::vector<CUnt*> reihe;
    for (int zeile = grid->GetFixedRows(); zeile < grid->GetRows(); ++zeile) {
        std::string text = grid->GetTextMatrix(zeile, 0);
        if (const auto pos = text.find("(c)"); pos != std::string::npos) text.erase(pos, 3);
        const std::string_view nummer = Getrimmt(text);
        if (nummer.empty()) continue;
        const auto it = std::find_if(m_aUntZeilen.begin(), m_aUntZeilen.end(), [nummer](const CUnt* unt) {
            return std::to_string(unt->m_nNummer) == nummer;
        });
        if (it != m_aUntZeilen.end() && std::find(reihe.begin(), reihe.end(), *it) == reihe.end()) reihe.push_back(*it);
    }
    // Rows the grid did not show keep their order behind the others.
    for (CUnt* unt : m_aUntZeilen) {
        if (std::find(reihe.begin(), reihe.end(), unt) == reihe.end()) reihe.push_back(unt);
    }
    m_aUntZeilen = std::move(reihe);
    if (const int zeile = FindObjektZeile(m_pAktUnt); zeile > 0 && GetSpalten() != nullptr) {
        GetSpalten()->m_nZeile = zeile;
    }
}

bool CMaskeUnt::IstUntInZeilen(const CUnt* unt) const
{
    if (unt == nullptr) return false;
    return std::any_of(m_aUntZeilen.begin(), m_aUntZeilen.end(),
                       [unt](const CUnt* zeile) { return zeile->m_nNummer == unt->m_nNummer; });
}

bool CMaskeUnt::IstErsteUnt() const
{
    const CUnt* aktuell = TheDaten().m_pAktUnt;
    return aktuell == nullptr || m_aUntZeilen.empty() || aktuell == m_aUntZeilen.front();
}

bool CMaskeUnt::IstLetzteUnt() const
{
    const CUnt* aktuell = TheDaten().m_pAktUnt;
    return aktuell == nullptr || m_aUntZeilen.empty() || aktuell == m_aUntZeilen.back();
}

void CMaskeUnt::StepZeile(int schritt, bool bisEnde)
{
    CGridKern* grid = GetGrid();
    if (grid == nullptr) return;
    const int zeilen = grid->GetRows();
    int ziel = 0;
    if (bisEnde) {
        ziel = schritt > 0 ? zeilen - 2 : GetExtra() + 1;
    } else {
        ziel = grid->GetRow() + schritt;
        if (ziel <= GetExtra() || ziel >= zeilen - 1) return;
    }
    grid->SetRow(ziel);
    OnEnterZeile(ziel);
}

void CMaskeUnt::OnEnterZeile(int zeile)
{
    CGridKern* grid = GetGrid();
    if (grid == nullptr || GetSpalten() == nullptr) return;
    if (m_bVergleich) {
        VglZeileGewaehlt(zeile);
        return;
    }
    if (zeile <= GetExtra()) zeile = GetExtra() + 1;
    std::string text = zeile < grid->GetRows() ? grid->GetTextMatrix(zeile, 0) : std::string();
    if (const auto pos = text.find("(c)"); pos != std::string::npos) text.erase(pos, 3);
    const std::string_view nummer = Getrimmt(text);
    CUnt* unt = nullptr;
    if (!nummer.empty()) {
        unt = TheUntListe().FindByText(nummer, nullptr, 0);
    } else {
        if (m_pAktUnt != nullptr && (m_pAktUnt->m_nEditFlags & CUnt::kEditMaske) != 0) SaveUnt(0);
        m_pAktUnt = nullptr;
    }
    if (unt != nullptr && unt != m_pAktUnt && m_pAktUnt != nullptr &&
        (m_pAktUnt->m_nEditFlags & CUnt::kEditMaske) != 0) {
        SaveUnt(0);
    }
    GetSpalten()->m_nZeile = zeile;
    if (unt == nullptr) {
        SetAktUnt(nullptr);
        GetSpalten()->ClearZeile();
        return;
    }
    SetAktUnt(unt);
    if (GetArt() == 'L' && m_pAktElement != nullptr) m_nLehrerPos = unt->FindElementPos(m_pAktElement, 'L', 0);
}

void CMaskeUnt::GotoUnt(std::string_view text)
{
    CUnt* unt = TheUntListe().FindByText(Getrimmt(text), nullptr, 0);
    if (unt == nullptr) return;
    CElement* element = nullptr;
    switch (GetArt()) {
    case 'F': element = unt->m_apFa.empty() ? nullptr : unt->m_apFa.front(); break;
    case 'K': element = unt->m_apKla.empty() ? nullptr : unt->m_apKla.front(); break;
    case 'L': element = unt->m_apLe.empty() ? nullptr : unt->m_apLe.front(); break;
    default: break;
    }
    if (element != nullptr && element != m_pAktElement) ShowElement(element, 0, 0);
    SetAktUnt(unt);
}

void CMaskeUnt::ShowElement(CElement* element, int richtung, int refresh)
{
    if (element != nullptr && element == m_pAktElement) return;
    if (m_pAktUnt != nullptr && (m_pAktUnt->m_nEditFlags & CUnt::kEditMaske) != 0) SaveUnt(0);
    m_pGezeigt = nullptr;
    if (element == nullptr && refresh != 0) {
        CUnt* unt = FindNachbarUnt(TheDaten().m_pAktUnt, m_nRichtung);
        SetAktUnt(unt);
        return;
    }
    (void)richtung;
    if (element != nullptr) {
        m_pAktElement = element;
        TheDaten().SetAktElement(element);
    }
    m_bNeuAufbau = true;
    if (m_pKopplung) m_pKopplung->m_pElement = m_pAktElement;
    FillZeilen(0);
}

void CMaskeUnt::Navigieren(int richtung, int schritt)
{
    if (m_pAktElement == nullptr) return;
    constexpr int kOhneGeloeschte = 2;
    CElement* neu = GetNachbarGefiltert(m_pAktElement, schritt, kOhneGeloeschte);
    if (neu != nullptr && neu != m_pAktElement) ShowElement(neu, richtung, 0);
}

void CMaskeUnt::Befehl(int id)
{
    // The element commands: previous, next, first, last element.
    Navigieren(0, id == befehl::kVorherigesElement ? -1
                  : id == befehl::kNaechstesElement ? 1
                  : id == befehl::kErstesElement    ? 0
                                                    : 999);
}

void CMaskeUnt::SetEinstellungen(bool woche, bool vererbte, bool summenzeile)
{
    CMask0* def = GetMask0();
    const bool geaendert = woche != m_bWoche || vererbte != m_bVererbteKz || summenzeile != m_bSummenzeile;
    m_bWoche = woche;
    m_bVererbteKz = vererbte;
    m_bSummenzeile = summenzeile;
    m_nSummenZeilen = GetExtra();
    if (def != nullptr) {
        def->SetOption(kOptionWoche, woche);
        def->SetOption(kOptionOhneVererbte, !vererbte);
        def->SetOption(kOptionSummenzeile, summenzeile);
    }
    if (geaendert) MarkDokumentGeaendert();
    if (m_dWocheVon.IsEmpty()) m_dWocheVon = AktuellesSchuljahr().m_Heute;
    m_bNeuAufbau = true;
    FillZeilen(summenzeile ? 1 : 0);
}

// ---- Sum row ---------------------------------------------------------------

void CMaskeUnt::BerechneSummen(int erste, int letzte, bool andere)
{
    for (const auto& feld : m_aFelder) feld->m_nSumme = 0;
    const std::vector<CUnt*>& liste = andere ? m_aVglUnt : m_aUntZeilen;
    const int n = static_cast<int>(liste.size());
    if (erste == 0 && letzte == 0) {
        letzte = n - 1;
    } else {
        letzte = std::min(letzte, n - 1);
    }
    const char art = GetArt();
    for (int i = std::max(0, erste); i <= letzte; ++i) {
        m_pAktUnt = liste[static_cast<std::size_t>(i)];
        m_bEigenePeriode = !andere;
        FeldInhalte(1);
        m_bEigenePeriode = true;
        const int zeilen = m_pKopplung ? std::max(1, m_pKopplung->GetZeilenZahl()) : 1;
        for (int z = 0; z < zeilen; ++z) {
            if (z > 0 || (m_pKopplung && m_pKopplung->GetZeilenZahl() > 0)) ShowZeile(z);
            const CUntZeileText* text = m_pKopplung ? m_pKopplung->GetZeile(z) : nullptr;
            for (const auto& feldPtr : m_aFelder) {
                CFeld& feld = *feldPtr;
                if (!feld.IsGezeigt() || (feld.m_nAnzeige & CFeld::kSumme) == 0) continue;
                const bool zeilenFeld = IstSummenZeilenFeld(feld.m_nId);
                if (z > 0 && (!zeilenFeld || feld.m_nArt == CFeld::kCheck)) continue;
                if (feld.m_strNeu == " " && (feld.m_nArt == CFeld::kText || feld.m_nArt == CFeld::kCheck)) continue;
                if (zeilenFeld && text != nullptr && m_pAktElement != nullptr) {
                    if (art == 'L' && text->m_strLehrer != m_pAktElement->m_strName) continue;
                    if (art == 'F' && text->m_strFach != m_pAktElement->m_strName) continue;
                    if (art == 'K' && text->m_strKlassen.find(m_pAktElement->m_strName) == std::string::npos) continue;
                }
                feld.AddSumme();
            }
        }
    }
}

void CMaskeUnt::FormatZeilen()
{
    CGridKern* grid = GetGrid();
    CMaskSpalten* spalten = GetSpalten();
    if (grid == nullptr || spalten == nullptr || !m_bSummenzeile) return;
    CUnt* aktuell = m_pAktUnt;
    const int zeile = spalten->m_nZeile;
    grid->SetRedraw(0);
    // Comparing, the second sum row holds the other period's sums.
    for (int summenZeile = 1; summenZeile <= (m_bVergleich ? 2 : 1) && summenZeile < grid->GetRows(); ++summenZeile) {
        BerechneSummen(0, 0, summenZeile == 2);
        for (const CFeld* feld : spalten->GetSpalten()) {
            const int spalte = feld->m_nSpalte - 1;
            if (spalte < 0 || spalte >= grid->GetCols()) continue;
            const bool summiert = (feld->m_nAnzeige & CFeld::kSumme) != 0;
            grid->SetTextMatrix(summenZeile, spalte, summiert ? std::to_string(feld->m_nSumme) : std::string());
        }
    }
    for (const auto& feld : m_aFelder) feld->m_nSumme = 0;
    m_pAktUnt = aktuell;
    spalten->m_nZeile = zeile;
    FeldInhalte(1);
    grid->SetRedraw(1);
}

// ---- Activation ------------------------------------------------------------------

void CMaskeUnt::OnActivate()
{
    if (m_pAktUnt != nullptr) TheDaten().m_pAktUnt = m_pAktUnt;
    const bool abfrage = GetMask0() != nullptr && GetMask0()->HatOption('A');
    if (abfrage && GetArt() != 'F') m_pAktElement = nullptr;
    m_bNeuAufbau = true;
    FillZeilen(0);
}

void CMaskeUnt::OnViewDeactivate()
{
    const CHDoc* doc = CHDoc::GetAktuell();
    if ((doc == nullptr || !doc->IsModified()) && m_nSortSpalte < 0) return;
    SaveLayout();
    if (m_pAktUnt != nullptr && (m_pAktUnt->m_nEditFlags & CUnt::kEditMaske) != 0) SaveUnt(0);
    if (m_bUpdateBeimVerlassen) {
        if (CHDoc* aktuell = CHDoc::GetAktuell()) aktuell->UpdateAllViews(nullptr, 0x80);
        m_bUpdateBeimVerlassen = false;
    }
    CUntListe& liste = TheUntListe();
    if (!m_bBeschaeftigt) {
        const bool abfrage = GetMask0() != nullptr && GetMask0()->HatOption('A');
        if (!HDocUmgebung().IsOptimierungAktiv() && abfrage && m_nSortSpalte >= 0 &&
            GetZeilenZahl() == liste.GetCount() &&
            ShowMeldung(-(kUntSortFrage * 100 + 1), {}, 0, {}, 0, MB_YESNO) == IDYES) {
            for (CUnt* unt : m_aUntZeilen) liste.MoveVor(unt, nullptr);
            liste.SetAenderung(CUntListe::kGeaendert);
        }
        m_nSortSpalte = -1;
    }
    if (liste.HatAenderung(CUntListe::kGeaendert)) {
        TheAnsichtenVerw().SetRefresh(masktyp::kUn, 1);
        liste.UpdateIfChanged(0);
        liste.ClearAenderung(CUntListe::kGeaendert);
    }
}

bool MoveBefore(std::vector<CUnt*>& array, CUnt* item, const CUnt* vor)
{
    const auto alt = std::find(array.begin(), array.end(), item);
    if (alt == array.end()) return false;
    array.erase(alt);
    const auto ziel = vor != nullptr ? std::find(array.begin(), array.end(), vor) : array.end();
    array.insert(ziel, item);
    return true;
}

bool CMaskeUnt::MoveUnt(CUnt* unt, const CUnt* vor)
{
    if (unt == nullptr || unt == vor) return false;
    MoveBefore(m_aUntZeilen, unt, vor);
    if (m_pAktElement != nullptr) {
        const char art = m_pAktElement->m_cArt;
        if (art == 'K' || art == 'L' || art == 'R') {
            MoveBefore(static_cast<CStpEl*>(m_pAktElement)->m_apUnterrichte, unt, vor);
        }
    }
    TheUntListe().MoveVor(unt, vor);
    return true;
}

void CMaskeUnt::CommitFeldTexte()
{
    for (const auto& feld : m_aFelder) {
        feld->m_strAlt = feld->m_strNeu;
        feld->m_strNeu.clear();
    }
}
