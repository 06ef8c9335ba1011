// The band matrix of the partial optimisation's window and its magnifier.

#include "courses/ui/teilopt_panes.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include <QApplication>
#include <QCursor>

#include "base/anzeigefarben.h"
#include "base/texttabelle.h"
#include "base/ui/aktivierung.h"
#include "courses/teilopt_fensterdaten.h"
#include "courses/teilopt_handbaender.h"
#include "document/teilopt_fenster.h"
#include "grid/bereich.h"
#include "grid/gridfuellung.h"
#include "model/daten.h"
#include "model/fa.h"
#include "model/kurs.h"
#include "model/le.h"
#include "model/student.h"
#include "model/unt.h"

namespace {

constexpr int kTeilOptMatrixOptionen = 4;
constexpr int kTeilOptLupeOptionen = 12;
constexpr int kTeilOptLupeZeilen = 10;
constexpr int kTeilOptTextStudenten = 6019;
constexpr int kTeilOptTextKollisionen = 1655;
constexpr int kTeilOptTextBand = 40211;

// The wait pointer while it lives (not during a run).
class CTeilOptWarten {
public:
    explicit CTeilOptWarten(bool zeigen) : m_bAn(zeigen)
    {
        if (m_bAn) QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~CTeilOptWarten()
    {
        if (m_bAn) QApplication::restoreOverrideCursor();
    }
    CTeilOptWarten(const CTeilOptWarten&) = delete;
    CTeilOptWarten& operator=(const CTeilOptWarten&) = delete;

private:
    bool m_bAn;
};

std::string TeilOptKurzLang(const CElement* element)
{
    if (element == nullptr) return {};
    return element->m_strName + " - " + element->m_strLangname;
}

bool TeilOptKollisionMitKurs(const CTeilOptKollision& k, const CKurs* kurs)
{
    return k.m_pKurs == kurs || k.m_pKurs2 == kurs || std::find(k.m_apKurse.begin(), k.m_apKurse.end(), kurs) != k.m_apKurse.end();
}

}  // namespace

// ---- the matrix ---------------------------------------------------------------

CGridMatrix::CGridMatrix(QWidget* parent) : CGridBh(parent)
{
    setObjectName(QStringLiteral("CGridMatrix"));
    BeiAktivierung(*this, [] { TheDaten().m_nHilfeKontext = kHilfe; });
}

CKurs* CGridMatrix::KursDerZeile(int zeile) const
{
    if (m_pPanes == nullptr || m_pPanes->fenster == nullptr || zeile < 1) return nullptr;
    const auto& kurse = m_pPanes->fenster->m_apKurse;
    return static_cast<std::size_t>(zeile - 1) < kurse.size() ? kurse[static_cast<std::size_t>(zeile - 1)] : nullptr;
}

CKurs* CGridMatrix::AktuellerKurs() const { return KursDerZeile(Grid().GetRow()); }

int CGridMatrix::AktuellesBand() const { return std::max(0, Grid().GetCol() - kErsteBandSpalte + 1); }

void CGridMatrix::InitGrid()
{
    if (m_pPanes == nullptr || m_pPanes->fenster == nullptr) return;
    CFensterTeilOpt& fenster = *m_pPanes->fenster;
    CFlexGridBh& grid = Grid();
    const CGridFuellung fuellung(grid);
    const int baender = static_cast<int>(fenster.m_apBaender.size());
    const int spalten = kErsteBandSpalte + baender;
    grid.InitGrid(nullptr, nullptr, 5, 1, spalten, kTeilOptMatrixOptionen);
    grid.SetSize(spalten, 1 + static_cast<int>(fenster.m_apKurse.size()));
    grid.SetFixedCols(5);
    grid.SetColAlignment(-1, 1);
    static const int kKoepfe[][2] = {{6023, 1}, {6024, 2}, {1000, 2}, {2915, 1}, {1052, 2}, {6019, 3}};
    for (int s = 0; s < kErsteBandSpalte; ++s) grid.SetTextMatrix(0, s, LinguaText(kKoepfe[s][0], kKoepfe[s][1]));
    for (int b = 1; b <= baender; ++b) grid.SetTextMatrix(0, kErsteBandSpalte + b - 1, std::to_string(b));
    for (std::size_t i = 0; i < fenster.m_apKurse.size(); ++i) {
        const CKurs& kurs = *fenster.m_apKurse[i];
        const int z = static_cast<int>(i) + 1;
        grid.SetTextMatrix(z, 0, kurs.GetFachName());
        grid.SetTextMatrix(z, 1, kurs.m_pUnt != nullptr ? kurs.m_pUnt->GetNrText(0) : std::string());
        grid.SetTextMatrix(z, 2, kurs.m_pUnt != nullptr ? std::to_string(kurs.m_pUnt->m_nStunden) : std::string());
        grid.SetTextMatrix(z, 3, std::to_string(kurs.m_nOffen));
        const bool lehrer = kurs.m_pLe != nullptr && (kurs.m_pLe->m_nLeFlagsA & CLe::kPlatzhalter) == 0;
        grid.SetTextMatrix(z, 4, lehrer ? kurs.m_pLe->m_strName : std::string());
    }
    GridSetEditable(grid, 1);
    grid.AutoSizeAll();
    fenster.m_aKollisionen.clear();
    fenster.m_nAktBand = std::max(1, AktuellesBand());
    fenster.AssignStudenten(5);
    m_bEingerichtet = true;
}

void CGridMatrix::FillGrid() { Redraw(0); }

void CGridMatrix::Redraw(int flags)
{
    if (!m_bEingerichtet || m_pPanes == nullptr || m_pPanes->fenster == nullptr) return;
    CFensterTeilOpt& fenster = *m_pPanes->fenster;
    const CTeilOptWarten warten(!fenster.m_bLaeuft);
    const CAnzeigeFarben& farben = AnzeigeFarben();
    CFlexGridBh& grid = Grid();
    const CGridFuellung fuellung(grid);
    const int vorher = grid.m_bFuellen;
    grid.m_bFuellen = 1;
    const int spalten = grid.GetCols();
    for (int z = 1; z < grid.GetRows(); ++z) {
        for (int s = kStudentenSpalte; s < spalten; ++s) {
            grid.SetTextMatrix(z, s, {});
            GridSetCellColours(grid, z, s, farben.m_nText, s == kStudentenSpalte ? farben.m_nTeilOptMarkierung : farben.m_nZelle);
        }
    }
    for (int z = 1; z < grid.GetRows(); ++z) {
        CKurs* kurs = KursDerZeile(z);
        if (kurs == nullptr || !kurs->m_TeilOpt) continue;
        if ((flags & kOhneZaehlen) == 0) {
            int anzahl = 0;
            for (const CTeilOptStudent& zeile : fenster.m_aStudenten) {
                anzahl += static_cast<int>(std::count_if(zeile.m_aWahlen.begin(), zeile.m_aWahlen.end(),
                                                         [kurs](const CTeilOptWahl& w) { return w.m_pKurs == kurs; }));
            }
            kurs->m_nSchueler = anzahl;
        }
        char text[48];
        std::snprintf(text, sizeof text, "%d (%d-%d)", kurs->m_nSchueler, kurs->m_nMinimum, kurs->m_nMaximum);
        grid.SetTextMatrix(z, kStudentenSpalte, text);
        const int band = teilopt::KursBand(*kurs);
        if (band > 0 && kurs->m_nSchueler < kurs->m_nMinimum) {
            GridSetCellColours(grid, z, kStudentenSpalte, farben.m_nText, farben.m_nTeilOptUnterMinimum);
        } else if (band > 0 && kurs->m_nSchueler > kurs->m_nMaximum) {
            GridSetCellColours(grid, z, kStudentenSpalte, farben.m_nText, farben.m_nTeilOptUeberMaximum);
        }
        for (int s = kErsteBandSpalte; s < spalten; ++s) {
            const int b = s - kErsteBandSpalte + 1;
            if (b == band) {
                const bool kollision = kurs->m_TeilOpt->m_nKollisionen != 0;
                std::string zelle = kollision ? "x" : "X";
                std::uint32_t hintergrund = kollision ? farben.m_nTeilOptWarnung : farben.m_nZelle;
                if (teilopt::IstFixiert(*kurs)) {
                    zelle += "*";
                    if (teilopt::HatAndereJahrgaenge(*kurs)) hintergrund = farben.m_nTeilOptMarkierung;
                }
                grid.SetTextMatrix(z, s, zelle);
                GridSetCellColours(grid, z, s, farben.m_nText, hintergrund);
            } else if (teilopt::IstGesperrt(*kurs, b)) {
                grid.SetTextMatrix(z, s, "/");
                GridSetCellColours(grid, z, s, farben.m_nText, farben.m_nTeilOptGesperrt);
            }
        }
    }
    if (m_pPanes->form != nullptr) m_pPanes->form->SetOkFrei(TeilOptHatBaender(fenster));
    if ((flags & kGuenstigZeigen) != 0 && !fenster.m_bLaeuft) {
        for (int z = 1; z < grid.GetRows(); ++z) GuenstigeBaenderZeigen(z);
    }
    grid.AutoSizeAll();
    grid.m_bFuellen = vorher;
}

void CGridMatrix::GuenstigeBaenderZeigen(int zeile)
{
    CFlexGridBh& grid = Grid();
    CKurs* kurs = KursDerZeile(zeile);
    if (kurs == nullptr || grid.GetCols() <= kErsteBandSpalte || m_pPanes->fenster == nullptr) return;
    const int zeileVorher = grid.GetRow();
    const int spalteVorher = grid.GetCol();
    for (const int band : TeilOptGuenstigeBaender(*m_pPanes->fenster, *kurs)) {
        GridSetCellColours(grid, zeile, kErsteBandSpalte + band - 1, AnzeigeFarben().m_nText, AnzeigeFarben().m_nTeilOptGuenstig);
    }
    const int vorher = grid.m_bFuellen;
    grid.m_bFuellen = 1;
    grid.SetRow(zeileVorher);
    grid.SetCol(spalteVorher);
    grid.m_bFuellen = vorher;
}

std::vector<CKurs*> CGridMatrix::AusgewaehlteKurse() const
{
    int erste = 0;
    int letzte = 0;
    GridSelectedRows(Grid(), erste, letzte);
    std::vector<CKurs*> kurse;
    for (int z = std::max(1, erste); z <= letzte; ++z) {
        if (CKurs* kurs = KursDerZeile(z)) kurse.push_back(kurs);
    }
    return kurse;
}

void CGridMatrix::AusgewaehlteBaender(int& von, int& bis) const
{
    int erste = 0;
    int letzte = 0;
    GridSelectedCols(Grid(), erste, letzte);
    von = std::max(1, erste - kErsteBandSpalte + 1);
    bis = letzte - kErsteBandSpalte + 1;
}

void CGridMatrix::Nachher()
{
    Redraw(0);
    if (m_pPanes->lupe != nullptr) m_pPanes->lupe->FillGrid();
}

void CGridMatrix::Hinzufuegen()
{
    if (m_pPanes == nullptr || m_pPanes->fenster == nullptr) return;
    m_pPanes->fenster->m_nAktBand = std::max(1, AktuellesBand());
    TeilOptKurseHinzufuegen(*m_pPanes->fenster, AusgewaehlteKurse(), m_pPanes->fenster->m_nAktBand);
    Nachher();
}

void CGridMatrix::Entfernen()
{
    if (m_pPanes == nullptr || m_pPanes->fenster == nullptr) return;
    int von = 0;
    int bis = 0;
    AusgewaehlteBaender(von, bis);
    TeilOptKurseEntfernen(*m_pPanes->fenster, AusgewaehlteKurse(), von, bis);
    Nachher();
}

void CGridMatrix::Fixieren()
{
    if (m_pPanes == nullptr || m_pPanes->fenster == nullptr) return;
    int von = 0;
    int bis = 0;
    AusgewaehlteBaender(von, bis);
    TeilOptKurseFixieren(*m_pPanes->fenster, AusgewaehlteKurse(), von, bis);
    Redraw(0);
}

void CGridMatrix::Sperren()
{
    if (m_pPanes == nullptr || m_pPanes->fenster == nullptr) return;
    int von = 0;
    int bis = 0;
    AusgewaehlteBaender(von, bis);
    TeilOptKurseSperren(*m_pPanes->fenster, AusgewaehlteKurse(), von, bis);
    Redraw(0);
}

void CGridMatrix::OnAfterEdit(int zeile, int spalte)
{
    CFlexGridBh& grid = Grid();
    if (spalte < kErsteBandSpalte || KursDerZeile(zeile) == nullptr) {
        grid.SetTextMatrix(zeile, spalte, m_strVorher);
        return;
    }
    const std::string text = grid.GetTextMatrix(zeile, spalte);
    grid.SetRow(zeile);
    grid.SetCol(spalte);
    grid.SetRowSel(zeile);
    grid.SetColSel(spalte);
    if (text == "/") {
        Sperren();
    } else if (text == "x" || text == "X") {
        Hinzufuegen();
    } else if (text.empty()) {
        if (m_strVorher == "/") {
            Sperren();
        } else if (m_strVorher == "X" || m_strVorher.find('x') != std::string::npos || m_strVorher.find('X') != std::string::npos) {
            Entfernen();
        }
    } else {
        grid.SetTextMatrix(zeile, spalte, m_strVorher);
    }
    m_strVorher = grid.GetTextMatrix(zeile, spalte);
}

void CGridMatrix::OnDoubleClick()
{
    CKurs* kurs = AktuellerKurs();
    if (kurs == nullptr) return;
    if (teilopt::KursBand(*kurs) != 0) {
        Entfernen();
    } else {
        Hinzufuegen();
    }
}

void CGridMatrix::OnCellChanged()
{
    if (m_pPanes == nullptr || m_pPanes->fenster == nullptr) return;
    CFensterTeilOpt& fenster = *m_pPanes->fenster;
    const CTeilOptWarten warten(!fenster.m_bLaeuft);
    if (m_pPanes->lupe != nullptr) m_pPanes->lupe->FillGrid();
    m_strVorher = Grid().GetText();
    CKurs* kurs = AktuellerKurs();
    const bool guenstig = m_pPanes->form != nullptr && m_pPanes->form->GuenstigGruen();
    if (guenstig && !fenster.m_bLaeuft && kurs != m_pLetzterKurs) {
        Redraw(0);
        GuenstigeBaenderZeigen(Grid().GetRow());
    }
    m_pLetzterKurs = kurs;
}

bool CGridMatrix::BefehlAusfuehren(int id) { return id != kIdDrucken && CGridBh::BefehlAusfuehren(id); }

std::optional<bool> CGridMatrix::BefehlFrei(int id) const
{
    return id == kIdDrucken ? std::nullopt : CGridBh::BefehlFrei(id);
}

// ---- the magnifier ------------------------------------------------------------

bool CGridLupe::BefehlAusfuehren(int id) { return id != kIdDrucken && CGridBh::BefehlAusfuehren(id); }

std::optional<bool> CGridLupe::BefehlFrei(int id) const { return id == kIdDrucken ? std::nullopt : CGridBh::BefehlFrei(id); }

CGridLupe::CGridLupe(QWidget* parent) : CGridBh(parent)
{
    setObjectName(QStringLiteral("CGridLupe"));
    BeiAktivierung(*this, [] { TheDaten().m_nHilfeKontext = kHilfe; });
}

void CGridLupe::InitGrid()
{
    CFlexGridBh& grid = Grid();
    grid.InitGrid(nullptr, nullptr, 0, 2, kSpalten, kTeilOptLupeOptionen);
    grid.SetSize(kSpalten, kTeilOptLupeZeilen);
    grid.SetFixedCols(0);
    grid.SetFixedRows(2);
    grid.SetColAlignment(-1, 1);
    for (int z = 0; z < 2; ++z) {
        for (int s = 0; s < kSpalten; ++s) grid.SetCell(grid::Zelle::Ausrichtung, z, s, z, s, CGridWert(4));
    }
    grid.SetMergeCells(1);
    grid.SetMergeRow(0, true);
    grid.SetMergeCol(0, true);
    grid.AutoSizeAll();
    m_bEingerichtet = true;
}

void CGridLupe::FillGrid()
{
    if (!m_bEingerichtet || m_pPanes == nullptr || m_pPanes->fenster == nullptr || m_pPanes->matrix == nullptr) return;
    const CFensterTeilOpt& fenster = *m_pPanes->fenster;
    CFlexGridBh& grid = Grid();
    const int vorher = grid.m_bFuellen;
    grid.m_bFuellen = 1;
    std::vector<std::array<std::string, kSpalten>> zeilen(kTeilOptLupeZeilen);
    const auto setze = [&zeilen](std::size_t z, std::size_t s, std::string text) {
        if (z >= zeilen.size()) zeilen.resize(z + 1);
        zeilen[z][s] = std::move(text);
    };
    if (const CKurs* kurs = m_pPanes->matrix->AktuellerKurs()) {
        const std::string fach = TeilOptKurzLang(kurs->m_pFa);
        setze(0, 0, fach);
        setze(0, 1, fach);
        std::vector<std::string> studenten;
        for (const CTeilOptStudent& zeile : fenster.m_aStudenten) {
            for (const CTeilOptWahl& wahl : zeile.m_aWahlen) {
                if (wahl.m_pKurs == kurs) studenten.push_back(TeilOptKurzLang(zeile.m_pStudent));
            }
        }
        setze(1, 0, LinguaText(kTeilOptTextStudenten, 3) + ": " + std::to_string(studenten.size()));
        for (std::size_t i = 0; i < studenten.size(); ++i) setze(2 + i, 0, studenten[i]);
        std::vector<std::string> kollisionen;
        for (const CTeilOptKollision& k : fenster.m_aKollisionen) {
            if (TeilOptKollisionMitKurs(k, kurs)) kollisionen.push_back(fenster.KollisionText(k));
        }
        setze(1, 1, LinguaText(kTeilOptTextKollisionen, 1) + ": " + std::to_string(kollisionen.size()));
        for (std::size_t i = 0; i < kollisionen.size(); ++i) setze(2 + i, 1, kollisionen[i]);
    }
    const int band = m_pPanes->matrix->AktuellesBand();
    if (band > 0 && band <= static_cast<int>(fenster.m_apBaender.size())) {
        const CKursBand* kursBand = fenster.m_apBaender[static_cast<std::size_t>(band - 1)].get();
        setze(0, 2, LinguaText(kTeilOptTextBand, 1) + ": " + std::to_string(band));
        int studenten = 0;
        for (const CTeilOptStudent& zeile : fenster.m_aStudenten) {
            const bool drin = std::any_of(zeile.m_aWahlen.begin(), zeile.m_aWahlen.end(), [band](const CTeilOptWahl& w) {
                return w.m_pKurs != nullptr && teilopt::KursBand(*w.m_pKurs) == band;
            });
            if (drin) ++studenten;
        }
        setze(1, 2, LinguaText(kTeilOptTextStudenten, 3) + ": " + std::to_string(studenten));
        std::vector<std::string> kollisionen;
        for (const CTeilOptKollision& k : fenster.m_aKollisionen) {
            if (k.m_pBand == kursBand) kollisionen.push_back(fenster.KollisionText(k));
        }
        setze(2, 2, LinguaText(kTeilOptTextKollisionen, 1) + ": " + std::to_string(kollisionen.size()));
        for (std::size_t i = 0; i < kollisionen.size(); ++i) setze(3 + i, 2, kollisionen[i]);
    }
    grid.SetSize(kSpalten, static_cast<int>(zeilen.size()));
    grid.ClearDataCells();
    for (std::size_t z = 0; z < zeilen.size(); ++z) {
        for (std::size_t s = 0; s < kSpalten; ++s) grid.SetTextMatrix(static_cast<int>(z), static_cast<int>(s), zeilen[z][s]);
    }
    if (band > 0 && zeilen.size() > 2) {
        GridSetCellColours(grid, 2, 2, AnzeigeFarben().m_nText, AnzeigeFarben().m_nTeilOptMarkierung);
    }
    grid.AutoSizeAll();
    grid.m_bFuellen = vorher;
}
