#include "courses/ui/lektjahr_grids.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <numeric>
#include <string>

#include "base/texttabelle.h"
#include "courses/lektjahr_fenster.h"
#include "grid/gridcodes.h"
#include "grid/gridwert.h"
#include "model/kurs.h"

namespace {

constexpr int kLjwOptionen = CFlexGridBhLogik::kOptionOhneKursliste | CFlexGridBhLogik::kOptionNurLesen;

void LjwFarbe(CGridKern& g, int zeile, int spalte1, int spalte2, std::uint32_t farbe)
{
    g.SetCell(grid::Zelle::Hintergrund, zeile, spalte1, zeile, spalte2, CGridWert(static_cast<std::int32_t>(farbe)));
}

// Texts that are whole numbers compare as numbers, others without regard
// to case.
bool LjwVor(const std::string& a, const std::string& b)
{
    int x = 0;
    int y = 0;
    const auto [ea, fa] = std::from_chars(a.data(), a.data() + a.size(), x);
    const auto [eb, fb] = std::from_chars(b.data(), b.data() + b.size(), y);
    if (fa == std::errc() && fb == std::errc() && ea == a.data() + a.size() && eb == b.data() + b.size()) return x < y;
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char p, char q) {
        return std::tolower(static_cast<unsigned char>(p)) < std::tolower(static_cast<unsigned char>(q));
    });
}

// The course of the record's lesson and subject in the course list; null
// when the list has none.
const CKurs* LjwKurs(const CJahrWUnt& satz, const std::vector<CKurs*>& kurse)
{
    for (const CKurs* kurs : kurse) {
        if (kurs != nullptr && kurs->m_pUnt == satz.m_pUnt && kurs->m_pFa == satz.m_pFa) return kurs;
    }
    return nullptr;
}

// The rows in the new order: `reihenfolge` names the old positions.
template <class T>
void LjwUmordnen(std::vector<T*>& zeilen, const std::vector<std::size_t>& reihenfolge)
{
    std::vector<T*> neu;
    neu.reserve(zeilen.size());
    for (const std::size_t i : reihenfolge) neu.push_back(zeilen[i]);
    zeilen = std::move(neu);
}

}  // namespace

// ---- the course detail ------------------------------------------------------------

CGridLjwLupe::CGridLjwLupe(CJahrWFenster& fenster, QWidget* parent) : CGridBh(parent), m_Fenster(fenster) {}

void CGridLjwLupe::InitGrid()
{
    CFlexGridBh& g = Grid();
    g.InitGrid(nullptr, nullptr, 0, 1, 6, kLjwOptionen);
    g.SetSize(6, 1);
    struct SKopf {
        int nr;
        int zeile;
    };
    constexpr SKopf kKoepfe[] = {{6023, 2}, {6521, 3}, {6021, 2}, {6024, 2}, {1000, 2}, {6020, 2}};
    for (int s = 0; s < 6; ++s) g.SetTextMatrix(0, s, LinguaText(kKoepfe[s].nr, kKoepfe[s].zeile));
    g.AutoSizeAll();
}

void CGridLjwLupe::FillGrid()
{
    CFlexGridBh& g = Grid();
    const int vorher = g.m_bFuellen;
    g.m_bFuellen = 1;
    const CJahrWechsel& w = m_Fenster.m_Wechsel;
    std::vector<const CJahrWUnt*> saetze;
    if (w.m_pAktUnt != nullptr) saetze = w.GleicherUnterricht(*w.m_pAktUnt);
    g.SetSize(6, 1 + static_cast<int>(saetze.size()));
    g.ClearDataCells();
    g.ColourDataCells();
    const std::vector<CKurs*> kurse = saetze.empty() ? std::vector<CKurs*>{} : kursplanung::FillKurse(1);
    int zeile = 1;
    for (const CJahrWUnt* satz : saetze) {
        g.SetRowData(zeile, CGridWert(static_cast<const void*>(satz)));
        g.FillCourseRow(zeile, LjwKurs(*satz, kurse));
        if (satz == w.m_pAktUnt) LjwFarbe(g, zeile, 0, 5, CJahrWechsel::kFarbeHervorhebung);
        ++zeile;
    }
    g.AutoSizeAll();
    g.m_bFuellen = vorher;
}

// ---- what the two lists share ------------------------------------------------------

CGridLjwListe::CGridLjwListe(CJahrWFenster& fenster, int spalten, QWidget* parent)
    : CGridBh(parent), m_Fenster(fenster), m_nSpalten(spalten)
{
}

void CGridLjwListe::InitGrid()
{
    CFlexGridBh& g = Grid();
    g.InitGrid(nullptr, nullptr, 0, kKopfZeilen, m_nSpalten, kLjwOptionen);
    g.SetSelectionMode(grid::kAuswahlZeilen);
    g.SetAllowSelection(true);
}

void CGridLjwListe::Sortieren()
{
    CFlexGridBh& g = Grid();
    const std::size_t n = ZeilenZahl();
    const int spalte = GridLogik().m_nSortSpalte;
    if (spalte < 0 || spalte >= g.GetCols() || n < 2) return;
    std::vector<std::string> texte(n);
    for (std::size_t i = 0; i < n; ++i) texte[i] = g.GetTextMatrix(kKopfZeilen + static_cast<int>(i), spalte);
    std::vector<std::size_t> reihenfolge(n);
    std::iota(reihenfolge.begin(), reihenfolge.end(), std::size_t{0});
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(),
                     [&texte](std::size_t a, std::size_t b) { return LjwVor(texte[a], texte[b]); });
    if (std::is_sorted(reihenfolge.begin(), reihenfolge.end())) return;
    Umordnen(reihenfolge);
    Zeichnen();
}

void CGridLjwListe::FillGrid()
{
    CFlexGridBh& g = Grid();
    const int vorher = g.m_bFuellen;
    g.m_bFuellen = 1;
    const int aktuell = g.GetRow();
    Zeichnen();
    Sortieren();
    const std::size_t n = ZeilenZahl();
    for (std::size_t i = 0; i < n; ++i) g.SetRowData(kKopfZeilen + static_cast<int>(i), CGridWert(Satz(i)));
    g.AutoSizeAll();
    if (n > 0) g.SetRow(std::clamp(aktuell, kKopfZeilen, kKopfZeilen + static_cast<int>(n) - 1));
    g.m_bFuellen = vorher;
    HervorhebenErneuern();
}

void CGridLjwListe::OnBeforeClick()
{
    // A heading click sorts by its column; the sort column clicked again
    // goes back to the first column.
    CFlexGridBh& g = Grid();
    const int spalte = g.GetMouseCol();
    if (g.GetMouseRow() < 0 || g.GetMouseRow() >= kKopfZeilen || spalte < 0 || ZeilenZahl() == 0) return;
    GridLogik().m_nSortSpalte = spalte == GridLogik().m_nSortSpalte ? 0 : spalte;
    FillGrid();
}

std::size_t CGridLjwListe::Von() const
{
    return static_cast<std::size_t>(std::max(0, Grid().GetRow() - kKopfZeilen));
}

std::size_t CGridLjwListe::Bis() const
{
    return static_cast<std::size_t>(std::max(0, Grid().GetRowSel() - kKopfZeilen));
}

std::size_t CGridLjwListe::AnzahlGewaehlt() const
{
    if (ZeilenZahl() == 0 || Grid().GetRow() < kKopfZeilen) return 0;
    const std::size_t von = std::min(Von(), Bis());
    const std::size_t bis = std::min(std::max(Von(), Bis()), ZeilenZahl() - 1);
    return bis >= von ? bis - von + 1 : 0;
}

void CGridLjwListe::HervorhebenErneuern()
{
    m_bHervorgehoben = false;
    Hervorheben();
}

void CGridLjwListe::ZeileGewaehlt()
{
    if (Grid().m_bFuellen) return;
    const int zeile = Grid().GetRow() - kKopfZeilen;
    const bool gueltig = zeile >= 0 && static_cast<std::size_t>(zeile) < ZeilenZahl();
    Gewaehlt(gueltig ? Satz(static_cast<std::size_t>(zeile)) : nullptr);
}

// ---- the lessons ------------------------------------------------------------------

CGridLjwUnt::CGridLjwUnt(CJahrWFenster& fenster, QWidget* parent) : CGridLjwListe(fenster, 4, parent) {}

void CGridLjwUnt::Zeichnen() { m_Fenster.m_Wechsel.FillLessonGrid(Grid()); }

std::size_t CGridLjwUnt::ZeilenZahl() const { return m_Fenster.m_Wechsel.m_apUntZeilen.size(); }

void CGridLjwUnt::Umordnen(const std::vector<std::size_t>& reihenfolge)
{
    LjwUmordnen(m_Fenster.m_Wechsel.m_apUntZeilen, reihenfolge);
}

const void* CGridLjwUnt::Satz(std::size_t zeile) const { return m_Fenster.m_Wechsel.m_apUntZeilen[zeile]; }

void CGridLjwUnt::Gewaehlt(const void* satz)
{
    CJahrWechsel& w = m_Fenster.m_Wechsel;
    w.m_nAktivesGrid = 1;
    if (satz == w.m_pAktUnt) return;
    w.m_pAktUnt = static_cast<CJahrWUnt*>(const_cast<void*>(satz));
    if (m_pLupe != nullptr) m_pLupe->FillGrid();
    if (m_pStudenten != nullptr) m_pStudenten->Hervorheben();
}

void CGridLjwUnt::Hervorheben()
{
    const CJahrWechsel& w = m_Fenster.m_Wechsel;
    if (m_bHervorgehoben && m_pHervorgehoben == w.m_pAktStudent) return;
    m_bHervorgehoben = true;
    m_pHervorgehoben = w.m_pAktStudent;
    const std::vector<bool> hell =
        w.m_pAktStudent != nullptr ? w.KurseDesStudenten(*w.m_pAktStudent) : std::vector<bool>(ZeilenZahl(), false);
    CFlexGridBh& g = Grid();
    for (std::size_t i = 0; i < hell.size(); ++i) {
        LjwFarbe(g, kKopfZeilen + static_cast<int>(i), 1, 1,
                 hell[i] ? CJahrWechsel::kFarbeHervorhebung : CJahrWechsel::kFarbeNormal);
    }
}

// ---- the students -----------------------------------------------------------------

CGridLjwStudenten::CGridLjwStudenten(CJahrWFenster& fenster, QWidget* parent) : CGridLjwListe(fenster, 3, parent) {}

void CGridLjwStudenten::Zeichnen() { m_Fenster.m_Wechsel.FillStudentGrid(Grid()); }

std::size_t CGridLjwStudenten::ZeilenZahl() const { return m_Fenster.m_Wechsel.m_apStudentZeilen.size(); }

void CGridLjwStudenten::Umordnen(const std::vector<std::size_t>& reihenfolge)
{
    LjwUmordnen(m_Fenster.m_Wechsel.m_apStudentZeilen, reihenfolge);
}

const void* CGridLjwStudenten::Satz(std::size_t zeile) const { return m_Fenster.m_Wechsel.m_apStudentZeilen[zeile]; }

void CGridLjwStudenten::Gewaehlt(const void* satz)
{
    CJahrWechsel& w = m_Fenster.m_Wechsel;
    w.m_nAktivesGrid = 2;
    if (satz == w.m_pAktStudent) return;
    w.m_pAktStudent = static_cast<CJahrWStudent*>(const_cast<void*>(satz));
    if (m_pUnterricht != nullptr) m_pUnterricht->Hervorheben();
}

void CGridLjwStudenten::Hervorheben()
{
    const CJahrWechsel& w = m_Fenster.m_Wechsel;
    if (m_bHervorgehoben && m_pHervorgehoben == w.m_pAktUnt) return;
    m_bHervorgehoben = true;
    m_pHervorgehoben = w.m_pAktUnt;
    const std::vector<bool> hell =
        w.m_pAktUnt != nullptr ? w.StudentenMitKurs(*w.m_pAktUnt) : std::vector<bool>(ZeilenZahl(), false);
    CFlexGridBh& g = Grid();
    for (std::size_t i = 0; i < hell.size(); ++i) {
        // A student marked for deletion keeps the deletion colour.
        const bool geloescht = w.m_apStudentZeilen[i]->Hat(CJahrWStudent::kLoeschen);
        const std::uint32_t farbe = hell[i]     ? CJahrWechsel::kFarbeHervorhebung
                                    : geloescht ? CJahrWechsel::kFarbeLoeschung
                                                : CJahrWechsel::kFarbeNormal;
        LjwFarbe(g, kKopfZeilen + static_cast<int>(i), 0, 0, farbe);
    }
}
