// The lesson mask compares the lessons of the current period with their
// copies in one other period: rows in pairs, differences coloured.

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "base/texttabelle.h"
#include "grid/gridcodes.h"
#include "grid/gridkern.h"
#include "grid/gridwert.h"
#include "model/aktuelleperiode.h"
#include "model/alias.h"
#include "model/beschreibung.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/fa.h"
#include "model/feld.h"
#include "model/gru.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/minutenstundenplan.h"
#include "model/periodenverw.h"
#include "model/raum.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untperioden.h"
#include "model/untpuffer.h"
#include "views/mask0.h"
#include "views/maskeunt.h"
#include "views/untlupezeilen.h"
#include "views/maskspalten.h"

namespace {

constexpr int kVglTitel = 61370;
// The marking types of a row.
constexpr int kVglNurHier = 0;
constexpr int kVglNurDort = 1;
constexpr int kVglVerschieden = 2;
// Cell settings of a marked check box: the flood fill and its colour.
constexpr int kVglHakenFlut = 15;

// The element as the same element in every period: its period group when
// it has one, else itself.
const void* VglElementSchluessel(const CElement* element)
{
    const auto* stpEl = dynamic_cast<const CStpEl*>(element);
    if (stpEl != nullptr && stpEl->m_pPerioden != nullptr) return stpEl->m_pPerioden;
    return element;
}

// The two arrays name the same elements, order and repeats ignored.
template <class T>
bool VglGleicheMenge(const std::vector<T*>& a, const std::vector<T*>& b)
{
    const auto schluessel = [](const std::vector<T*>& liste) {
        std::vector<const void*> menge;
        for (const T* element : liste) menge.push_back(VglElementSchluessel(element));
        std::sort(menge.begin(), menge.end());
        menge.erase(std::unique(menge.begin(), menge.end()), menge.end());
        return menge;
    };
    return schluessel(a) == schluessel(b);
}

// The element's short name in the period: the name of its copy there.
std::string VglPeriodenName(CElement* element, int periode)
{
    if (element == nullptr) return {};
    if (auto* stpEl = dynamic_cast<CStpEl*>(element)) {
        if (const CElement* kopie = stpEl->GetPeriodEl(periode, 0)) return kopie->m_strName;
    }
    return element->m_strName;
}

// The lesson's elements named as their copies for the period: subjects,
// teachers, classes, the planned and wanted room of each room row.
std::string VglPeriodenText(const CUnt& unt, int periode)
{
    std::string text;
    const auto add = [&text, periode](CElement* element) {
        text += VglPeriodenName(element, periode);
        text += ',';
    };
    for (CFa* fa : unt.m_apFa) add(fa);
    text += '|';
    for (CLe* le : unt.m_apLe) add(le);
    text += '|';
    for (CKla* kla : unt.m_apKla) add(kla);
    text += '|';
    for (const CUntRaumZeile& zeile : unt.m_aRaumZeilen) {
        add(zeile.m_pRaum);
        add(zeile.m_pWunschRaum);
    }
    return text;
}

bool VglWertCodeLeer(const WertCode& code, char zeichen)
{
    return std::all_of(code.begin(), code.end(), [zeichen](char c) { return c == zeichen; });
}

// One coupling line of each buffer: equal for the comparison.
bool VglGleicheZeile(const CUntZeileText& a, const CUntZeileText& b)
{
    if (a.m_strRaum != b.m_strRaum || a.m_strWunschRaum != b.m_strWunschRaum || a.m_strText1 != b.m_strText1 ||
        a.m_strText2 != b.m_strText2 || a.m_cCode != b.m_cCode) {
        return false;
    }
    // A value code never given (zero bytes) and a blank one are the same.
    const bool nullA = VglWertCodeLeer(a.m_szWert, '\0');
    const bool nullB = VglWertCodeLeer(b.m_szWert, '\0');
    if ((nullA && VglWertCodeLeer(b.m_szWert, ' ')) || (nullB && VglWertCodeLeer(a.m_szWert, ' '))) return true;
    return a.m_szWert == b.m_szWert && a.m_strText3 == b.m_strText3 && a.m_cModus == b.m_cModus &&
           a.m_strText4 == b.m_strText4 && a.m_nWertC == b.m_nWertC && (a.m_nFlagsC & 3) == (b.m_nFlagsC & 3);
}

std::pair<int, int> VglSchuelerSummen(const CUnt& unt)
{
    std::pair<int, int> summe{0, 0};
    for (const CKoppZeile& zeile : unt.m_aKoppZeilen) {
        summe.first += zeile.m_nSchueler1;
        summe.second += zeile.m_nSchueler2;
    }
    return summe;
}

// Both without an Austrian record, both with a blank one, or both with
// the same letters and text.
bool VglGleicheStatistikAT(const CUnt::CStatistikAT* a, const CUnt::CStatistikAT* b)
{
    if (a == nullptr || b == nullptr) return a == b;
    const auto leer = [](const CUnt::CStatistikAT& s) {
        return std::all_of(s.m_acCodes.begin(), s.m_acCodes.end(), [](char c) { return c == ' '; }) &&
               std::all_of(s.m_astrFelder.begin(), s.m_astrFelder.end(), [](const std::string& t) { return t.empty(); });
    };
    if (leer(*a) && leer(*b)) return true;
    return a->m_acCodes == b->m_acCodes && a->m_astrFelder == b->m_astrFelder;
}

// The flag letters the comparison looks at: B C D E F G I K k L M m R r S
// U V X in the flag word, 2 in the second byte.
constexpr std::uint32_t kVglFlags = CUnt::kBedingtFix | CUnt::kBloecke | CUnt::kDoppelStrikt | CUnt::kPausenUeber |
                                    CUnt::kFreifach | CUnt::kNichtRand | CUnt::kIgnoriert | CUnt::kKeinAusweichraum |
                                    CUnt::kKeineAnalyse | CUnt::kNichtLegende | CUnt::kManuell | CUnt::kMarkiert |
                                    CUnt::kRandstunden | CUnt::kSelberRaum | CUnt::kSpaeter |
                                    CUnt::kNachmittagDoppel | CUnt::kLeErsetzbar | CUnt::kFixiert;

std::string VglName(const CElement* element) { return element != nullptr ? element->m_strName : std::string(); }

}  // namespace

void CMaskeUnt::SetVglFarben(std::uint32_t hier, std::uint32_t dort, bool fett, bool hintergrund)
{
    m_nFarbeHier = hier;
    m_nFarbeDort = dort;
    m_bFett = fett;
    m_bHintergrund = hintergrund;
}

void CMaskeUnt::StartVergleich(int periode, bool gleicheAusblenden, bool nurUnterschiede)
{
    if (m_bVergleich) return;
    m_bGleicheAusblenden = gleicheAusblenden;
    m_nVglPeriode = periode;
    m_bVergleich = true;
    m_bNurUnterschiede = nurUnterschiede;
    m_nVglZeilen = 0;
    CGridKern* grid = GetGrid();
    if (grid != nullptr) {
        m_nExplorerBarAlt = grid->GetExplorerBar();
        m_nEditableAlt = grid->GetEditable();
    }
    m_aSichtbarVgl.clear();
    CMask0* def = GetMask0();
    if (def != nullptr) {
        for (const auto& feld : def->GetFelder()) m_aSichtbarVgl.emplace_back(feld->m_nId, feld->IsGezeigt());
    }
    if (nurUnterschiede) {
        if (def != nullptr) {
            for (const auto& feld : def->GetFelder()) feld->SetAnzeige(CFeld::kGezeigt, true);
        }
        for (const auto& feld : m_aFelder) feld->SetAnzeige(CFeld::kGezeigt, true);
    }
    if (grid != nullptr) {
        grid->SetExplorerBar(0);
        grid->SetEditable(0);
        grid->SetProp99(0);
    }
    m_bNeuAufbau = true;
    FillZeilen(nurUnterschiede ? 1 : 0);
}

void CMaskeUnt::EndeVergleich()
{
    if (!m_bVergleich) return;
    m_bVergleich = false;
    m_nVglPeriode = -1;
    m_bNeuAufbau = true;
    const auto gezeigt = [this](int id, bool vorher) {
        for (const auto& [feldId, an] : m_aSichtbarVgl) {
            if (feldId == id) return an;
        }
        return vorher;
    };
    if (CMask0* def = GetMask0()) {
        for (const auto& feld : def->GetFelder()) feld->SetAnzeige(CFeld::kGezeigt, gezeigt(feld->m_nId, feld->IsGezeigt()));
    }
    for (const auto& feld : m_aFelder) feld->SetAnzeige(CFeld::kGezeigt, gezeigt(feld->m_nId, feld->IsGezeigt()));
    m_aSichtbarVgl.clear();
    m_aVglUnt.clear();
    m_aVglLeerSpalten.clear();
    if (CGridKern* grid = GetGrid()) {
        grid->SetExplorerBar(m_nExplorerBarAlt);
        grid->SetEditable(m_nEditableAlt);
        grid->SetProp99(1);
        grid->SetRowHidden(-1, false);
        grid->SetColHidden(-1, false);
    }
    FillZeilen(1);
}

void CMaskeUnt::SammleVglUnt()
{
    m_aVglUnt.clear();
    const int periode = m_nVglPeriode;
    if (periode < 0) return;
    const bool abfrage = GetMask0() != nullptr && GetMask0()->HatOption('A');
    const char art = GetArt();
    const bool elementMaske = (art == 'K' || art == 'L') && !abfrage;
    if (elementMaske && m_pAktElement == nullptr) return;
    // The element's copy in the other period stands for it there.
    const CElement* kopie = nullptr;
    if (auto* stpEl = dynamic_cast<CStpEl*>(m_pAktElement); elementMaske && stpEl != nullptr) {
        kopie = stpEl->GetPeriodEl(periode, 0);
    }
    const CElement* fach = art == 'F' && !abfrage ? m_pAktElement : nullptr;
    const auto sammle = [&](CUnt* unt) {
        if (unt == nullptr || unt->IsGeloescht()) return;
        if (std::find(m_aVglUnt.begin(), m_aVglUnt.end(), unt) != m_aVglUnt.end()) return;
        if (elementMaske) {
            if (!unt->HasElement(m_pAktElement, 0) && (kopie == nullptr || !unt->HasElement(kopie, 0))) return;
        } else {
            if (fach != nullptr && std::find(unt->m_apFa.begin(), unt->m_apFa.end(), fach) == unt->m_apFa.end()) return;
            m_bEigenePeriode = false;
            const bool passt = PasstUntZeilenFilter(*this, *unt);
            m_bEigenePeriode = true;
            if (!passt) return;
        }
        m_aVglUnt.push_back(unt);
    };
    if (GetPeriodenZahl() < 2) return;
    for (const auto& tabelle : ThePeriodenVerw().m_apUntPerioden) {
        if (tabelle != nullptr) sammle(tabelle->GetUnt(periode));
    }
}

CUnt* CMaskeUnt::FindVglUnt(const CUnt* unt) const
{
    if (unt == nullptr) return nullptr;
    const auto it = std::find_if(m_aVglUnt.begin(), m_aVglUnt.end(),
                                 [unt](const CUnt* dort) { return dort->m_nNummer == unt->m_nNummer; });
    return it == m_aVglUnt.end() ? nullptr : *it;
}

int CMaskeUnt::VergleichFuellen(int flags)
{
    const int s = GetExtra();
    CGridKern* grid = GetGrid();
    CMaskSpalten* spalten = GetSpalten();
    if (grid == nullptr || spalten == nullptr) return 0;
    m_nSummenZeilen = 2 * s;
    CUnt* vorher = m_pAktUnt;
    const int altZeile = spalten->m_nZeile;
    m_nFuellZustand = 2;
    spalten->Build();
    spalten->SetupSpalten();
    grid->SetRedraw(0);
    // Fresh rows: no text, mark or hidden state of the former fill stays.
    grid->SetRows(2 * s + 1);
    grid->SetRows(GetZeilenZahl() + static_cast<int>(m_aVglUnt.size()) + 1 + 2 * s);
    grid->SetFixedRows(2 * s + 1);
    int zeile = 2 * s + 1;
    const auto schreibe = [&](CUnt* unt, const CUnt* daten, bool eigene) {
        m_bEigenePeriode = eigene;
        m_pAktUnt = unt;
        FeldInhalte(1);
        m_bEigenePeriode = true;
        spalten->m_nZeile = zeile;
        spalten->WriteZeile(9);
        grid->SetRowData(zeile, CGridWert(static_cast<const void*>(daten)));
        ++zeile;
    };
    for (CUnt* unt : m_aUntZeilen) {
        schreibe(unt, unt, true);
        if (CUnt* dort = FindVglUnt(unt)) schreibe(dort, unt, false);
    }
    for (CUnt* dort : m_aVglUnt) {
        if (zeile >= grid->GetRows()) break;
        if (!IstUntInZeilen(dort)) schreibe(dort, dort, false);
    }
    grid->SetRows(zeile + 1);
    spalten->m_nZeile = altZeile < grid->GetRows() ? std::max(altZeile, 2 * s + 1) : 1;
    CUnt* aktuell = IstUntGelistet(vorher) ? vorher : (m_aUntZeilen.empty() ? nullptr : m_aUntZeilen.front());
    const CFeld* zweites = m_aFelder.size() > 1 ? m_aFelder[1].get() : nullptr;
    grid->SetFixedCols(std::min(grid->GetCols(), zweites != nullptr && zweites->IsGezeigt() ? 2 : 1));
    spalten->FormatSpalten(flags);
    m_nFuellZustand = 0;
    m_pAktUnt = aktuell;
    if (m_bSummenzeile) FormatZeilen();
    grid->SetRedraw(1);
    if (m_nVglZeilen <= 1 && m_pLupe != nullptr) m_pLupe->HideZeilen();
    if (m_nVglZeilen > 1) {
        m_pAktUnt = nullptr;
        SetAktUnt(aktuell);
    }
    TitelSetzen();
    m_strTitel += " / " + LinguaText(kVglTitel, 1) + ": " +
                  ThePeriodenVerw().GetPeriodenName(AktuellePeriode(), 0) + " - " +
                  ThePeriodenVerw().GetPeriodenName(m_nVglPeriode, 0);
    m_bNeuFuellen = false;
    return grid->GetRows() + 2 * s;
}

void CMaskeUnt::VglFarbenZuruecksetzen()
{
    CGridKern* grid = GetGrid();
    if (grid == nullptr) return;
    grid->SetRedraw(0);
    grid->SetRowHidden(-1, false);
    grid->SetColHidden(-1, false);
    const int ersteZeile = ErsteDatenZeile();
    const int ersteSpalte = std::max(0, grid->GetFixedCols());
    if (ersteZeile < grid->GetRows() && ersteSpalte < grid->GetCols()) {
        const int letzteZeile = grid->GetRows() - 1;
        const int letzteSpalte = grid->GetCols() - 1;
        grid->SetCell(grid::Zelle::Hintergrund, ersteZeile, ersteSpalte, letzteZeile, letzteSpalte, CGridWert(static_cast<std::int32_t>(grid::kWeiss)));
        grid->SetCell(grid::Zelle::Vordergrund, ersteZeile, ersteSpalte, letzteZeile, letzteSpalte, CGridWert(static_cast<std::int32_t>(grid::kSchwarz)));
        grid->SetCell(grid::Zelle::Fett, ersteZeile, ersteSpalte, letzteZeile, letzteSpalte, CGridWert(false));
    }
    grid->SetRedraw(1);
}

void CMaskeUnt::VglZelleMarkieren(int zeile, int spalte, std::uint32_t farbe, bool haken)
{
    CGridKern* grid = GetGrid();
    if (grid == nullptr || zeile < 0 || zeile >= grid->GetRows() || spalte < 0 || spalte >= grid->GetCols()) return;
    const CGridWert wert(static_cast<std::int32_t>(farbe));
    if (m_bHintergrund) {
        grid->SetCell(grid::Zelle::Vordergrund, zeile, spalte, zeile, spalte, CGridWert(static_cast<std::int32_t>(grid::kWeiss)));
        grid->SetCell(grid::Zelle::Hintergrund, zeile, spalte, zeile, spalte, wert);
    } else if (haken) {
        grid->SetCell(grid::Zelle::FlutProzent, zeile, spalte, zeile, spalte, CGridWert(static_cast<std::int32_t>(kVglHakenFlut)));
        grid->SetCell(grid::Zelle::FlutFarbe, zeile, spalte, zeile, spalte, wert);
    } else {
        grid->SetCell(grid::Zelle::Vordergrund, zeile, spalte, zeile, spalte, wert);
    }
    grid->SetCell(grid::Zelle::Fett, zeile, spalte, zeile, spalte, CGridWert(m_bFett));
}

void CMaskeUnt::VglZeileMarkieren(int zeile, int typ)
{
    const CGridKern* grid = GetGrid();
    if (grid == nullptr) return;
    const auto inGrid = [grid](const CFeld& feld) {
        return feld.IsAktiv() && feld.IsGezeigt() && feld.m_nSpalte > 0 && feld.m_nSpalte - 1 < grid->GetCols();
    };
    for (std::size_t i = 0; i < m_aFelder.size(); ++i) {
        const CFeld& feld = *m_aFelder[i];
        if (!inGrid(feld)) continue;
        const int spalte = feld.m_nSpalte - 1;
        const bool haken = feld.m_nArt == CFeld::kCheck;
        if (typ != kVglVerschieden) {
            VglZelleMarkieren(zeile, spalte, typ == kVglNurHier ? m_nFarbeHier : m_nFarbeDort, haken);
            continue;
        }
        if (i >= m_aVglTexte.size() || i >= m_aVglTexteDort.size() || m_aVglTexte[i] == m_aVglTexteDort[i]) continue;
        VglZelleMarkieren(zeile, spalte, m_nFarbeHier, haken);
        VglZelleMarkieren(zeile + 1, spalte, m_nFarbeDort, haken);
        if (m_bNurUnterschiede) std::erase(m_aVglLeerSpalten, spalte);
    }
}

void CMaskeUnt::VglTexteHolen(CUnt& unt, CUnt& dort)
{
    const auto texte = [this](std::vector<std::string>& ziel) {
        ziel.clear();
        for (const auto& feld : m_aFelder) ziel.push_back(feld->m_strNeu);
    };
    m_pAktUnt = &unt;
    FeldInhalte(1);
    texte(m_aVglTexte);
    m_pAktUnt = &dort;
    m_bEigenePeriode = false;
    FeldInhalte(1);
    m_bEigenePeriode = true;
    texte(m_aVglTexteDort);
}

void CMaskeUnt::VglSummenMarkieren()
{
    CGridKern* grid = GetGrid();
    if (grid == nullptr || grid->GetRows() < 3) return;
    for (int spalte = 1; spalte < grid->GetCols(); ++spalte) {
        if (grid->GetTextMatrix(1, spalte) == grid->GetTextMatrix(2, spalte)) continue;
        const CFeld* feld = GetSpalten() != nullptr ? GetSpalten()->FindBySpalte(spalte) : nullptr;
        const bool haken = feld != nullptr && feld->m_nArt == CFeld::kCheck;
        VglZelleMarkieren(1, spalte, m_nFarbeHier, haken);
        VglZelleMarkieren(2, spalte, m_nFarbeDort, haken);
    }
}

void CMaskeUnt::VergleichMarkieren()
{
    CGridKern* grid = GetGrid();
    if (grid == nullptr) return;
    m_nVglZeilen = grid->GetRows();
    CUnt* gemerkt = m_pAktUnt;
    const int altZeile = grid->GetRow();
    VglFarbenZuruecksetzen();
    if (m_aUntZeilen.empty() && m_aVglUnt.empty()) {
        if (m_pLupe != nullptr) m_pLupe->HideZeilen();
        return;
    }
    if (m_bSummenzeile) VglSummenMarkieren();
    int zeile = ErsteDatenZeile();
    for (CUnt* unt : m_aUntZeilen) {
        CUnt* dort = FindVglUnt(unt);
        if (dort == nullptr) {
            VglZelleMarkieren(zeile, 0, m_nFarbeHier, false);
            VglZeileMarkieren(zeile, kVglNurHier);
            ++zeile;
        } else if (IstGleicheUnt(*unt, *dort) == 0) {
            VglZelleMarkieren(zeile, 0, m_nFarbeHier, false);
            VglZelleMarkieren(zeile + 1, 0, m_nFarbeDort, false);
            VglTexteHolen(*unt, *dort);
            VglZeileMarkieren(zeile, kVglVerschieden);
            zeile += 2;
        } else {
            if (m_bGleicheAusblenden) {
                grid->SetRowHidden(zeile, true);
                grid->SetRowHidden(zeile + 1, true);
                m_nVglZeilen -= 2;
            }
            zeile += 2;
        }
    }
    for (CUnt* dort : m_aVglUnt) {
        if (zeile >= grid->GetRows()) break;
        if (IstUntInZeilen(dort)) continue;
        VglZelleMarkieren(zeile, 0, m_nFarbeDort, false);
        VglZeileMarkieren(zeile, kVglNurDort);
        ++zeile;
    }
    if (m_bNurUnterschiede) {
        for (const int spalte : m_aVglLeerSpalten) {
            if (spalte > 0) grid->SetColHidden(spalte, true);
        }
    }
    SelectUntRowData(gemerkt);
    if (grid->GetRow() >= 0 && grid->GetRow() < grid->GetRows() && grid->GetRowHidden(grid->GetRow())) {
        grid->SetRow(altZeile);
    }
    // The walk left the last compared lesson current: the remembered one is
    // current again (never a lesson of the other period).
    m_pAktUnt = gemerkt;
    FeldInhalte(1);
    if (m_pLupe != nullptr) {
        m_pLupe->SetUnt(m_pAktUnt, 1);
        if (m_nVglZeilen <= 1) m_pLupe->HideZeilen();
    }
}

void CMaskeUnt::SelectUntRowData(const CUnt* unt)
{
    CGridKern* grid = GetGrid();
    if (grid == nullptr || unt == nullptr) return;
    for (int zeile = grid->GetFixedRows(); zeile < grid->GetRows(); ++zeile) {
        if (grid->GetRowData(zeile).AlsZeiger() != unt) continue;
        grid->SetRow(zeile);
        if (GetSpalten() != nullptr) GetSpalten()->m_nZeile = zeile;
        return;
    }
}

void CMaskeUnt::VglZeileGewaehlt(int zeile)
{
    const CGridKern* grid = GetGrid();
    if (!m_bVergleich || m_nVglPeriode < 0 || grid == nullptr || zeile < 0 || zeile >= grid->GetRows()) return;
    auto* unt = static_cast<CUnt*>(const_cast<void*>(grid->GetRowData(zeile).AlsZeiger()));
    if (unt == nullptr) return;
    if (GetSpalten() != nullptr) GetSpalten()->m_nZeile = zeile;
    m_pAktUnt = unt;
    // A lesson only the other period has is shown, never the program's.
    if (IstUntGelistet(unt)) TheDaten().m_pAktUnt = unt;
    m_bEigenePeriode = IstUntGelistet(unt);
    FeldInhalte(1);
    m_bEigenePeriode = true;
    if (m_pLupe != nullptr) m_pLupe->SetUnt(unt, 1);
}

int CMaskeUnt::IstGleicheUnt(CUnt& a, CUnt& b)
{
    const auto stunden = [](const CUnt& unt) { return std::pair{unt.m_nStunden, (unt.m_nFlags & CUnt::kHalbeStunde) != 0}; };
    if (stunden(a) != stunden(b)) return 0;
    if (!VglGleicheMenge(a.m_apLe, b.m_apLe) || !VglGleicheMenge(a.m_apFa, b.m_apFa) ||
        !VglGleicheMenge(a.m_apKla, b.m_apKla)) {
        return 0;
    }
    {
        const CUntPuffer pufferA(&a);
        const CUntPuffer pufferB(&b);
        if (pufferA.GetZeilenZahl() != pufferB.GetZeilenZahl()) return 0;
        for (int i = 0; i < pufferA.GetZeilenZahl(); ++i) {
            if (!VglGleicheZeile(*pufferA.GetZeile(i), *pufferB.GetZeile(i))) return 0;
        }
    }
    const auto datum = [](const CUnt& unt, std::uint8_t leerBit, const CDatum& wert) {
        return (unt.m_nLeer & leerBit) != 0 ? -1 : wert.GetTag();
    };
    if (datum(a, CUnt::kLeerVon, a.m_VonDatum) != datum(b, CUnt::kLeerVon, b.m_VonDatum) ||
        datum(a, CUnt::kLeerBis, a.m_BisDatum) != datum(b, CUnt::kLeerBis, b.m_BisDatum)) {
        return 0;
    }
    if (VglSchuelerSummen(a) != VglSchuelerSummen(b)) return 0;
    const CUntSchueler* schuelerA = a.m_pSchueler.get();
    const CUntSchueler* schuelerB = b.m_pSchueler.get();
    if ((schuelerA == nullptr) != (schuelerB == nullptr)) return 0;
    if (schuelerA != nullptr && (schuelerA->m_apStudenten.size() != schuelerB->m_apStudenten.size() ||
                                 schuelerA->m_nMinimum != schuelerB->m_nMinimum ||
                                 schuelerA->m_nMaximum != schuelerB->m_nMaximum)) {
        return 0;
    }
    if (a.m_aKlaZeichen != b.m_aKlaZeichen || a.m_strText1 != b.m_strText1 || a.m_strCodes != b.m_strCodes) return 0;
    if (VglName(a.m_pBeschreibung) != VglName(b.m_pBeschreibung)) return 0;
    if (a.m_nDoppelMin != b.m_nDoppelMin || a.m_nDoppelMax != b.m_nDoppelMax || a.m_aBloecke != b.m_aBloecke) return 0;
    if (a.m_nRaumStunden != b.m_nRaumStunden || a.m_nPrioritaet != b.m_nPrioritaet || a.m_cKollision != b.m_cKollision ||
        a.m_cFolgeKla != b.m_cFolgeKla || a.m_cFolgeLe != b.m_cFolgeLe) {
        return 0;
    }
    if (VglName(a.m_pGru) != VglName(b.m_pGru)) return 0;
    if (GetAliasNameUnt(&a, 0) != GetAliasNameUnt(&b, 0)) return 0;
    if (a.m_nNummernFeld != b.m_nNummernFeld || a.m_nFeld15Wert != b.m_nFeld15Wert) return 0;
    if (a.m_szWert != b.m_szWert) return 0;
    if (((a.m_nFlags ^ b.m_nFlags) & kVglFlags) != 0 || ((a.m_nFlags2 ^ b.m_nFlags2) & CUnt::kMehrmalsAmTag) != 0) return 0;
    if (a.SumZeitwuensche() != b.SumZeitwuensche()) return 0;
    const int hier = a.m_pPerioden != nullptr ? a.m_nPeriode : AktuellePeriode();
    if (VglPeriodenText(a, hier) != VglPeriodenText(b, m_nVglPeriode >= 0 ? m_nVglPeriode : b.m_nPeriode)) return 0;
    if (!VglGleicheStatistikAT(a.m_pStatistikAT.get(), b.m_pStatistikAT.get())) return 0;
    if (IsMinutenStundenplan()) {
        const CUntStdListe* minA = a.m_pMinStd.get();
        const CUntStdListe* minB = b.m_pMinStd.get();
        const auto minuten = [](const CUntStdListe* liste) {
            return liste == nullptr ? std::pair<int, int>{0, 0} : std::pair<int, int>{liste->m_nMinuten, liste->m_nMinutenGesamt};
        };
        if (minuten(minA) != minuten(minB)) return 0;
    }
    return 1;
}

std::string CMaskeUnt::VglZeilenName(const CUntZeileText& zeile, char art) const
{
    const int periode = m_nVglPeriode;
    if (art != 'K') return VglPeriodenName(zeile.GetElement(art), periode);
    std::string text;
    const CUnt* unt = m_pAktUnt;
    if (unt == nullptr) return zeile.m_strKlassen;
    for (const std::uint8_t index : zeile.m_aKlaIndex) {
        if (index == 0 || index > unt->m_apKla.size()) continue;
        if (!text.empty()) text += ',';
        text += VglPeriodenName(unt->m_apKla[index - 1U], periode);
    }
    return text;
}
