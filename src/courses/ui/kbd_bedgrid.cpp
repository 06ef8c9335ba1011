// The conditions grid of the band-condition window.

#include "courses/ui/kbd_panes.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/anzeigefarben.h"
#include "base/meldung.h"
#include "base/ui/aktivierung.h"
#include "courses/kbd_raster.h"
#include "courses/kopplung_fenster.h"
#include "grid/bereich.h"
#include "grid/gridfuellung.h"
#include "model/bandbedingung.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"

namespace {

constexpr int kKbdKopf = SKbdRaster::kKopfZeilen;
constexpr int kKbdMaxSpalte = 1;
constexpr int kKbdLinkSpalte = 2;

void KbdRasterZeigen(CFlexGridBh& grid, const SKbdRaster& raster)
{
    const CGridFuellung fuellung(grid);
    grid.SetSize(raster.spalten, raster.zeilen);
    for (int z = 0; z < raster.zeilen; ++z) {
        for (int s = 0; s < raster.spalten; ++s) {
            const SKbdZelle& zelle = raster.Zelle(z, s);
            grid.SetTextMatrix(z, s, zelle.text);
            if (z >= kKbdKopf) GridSetCellColours(grid, z, s, 0x000000, zelle.hintergrund);
        }
    }
}

}  // namespace

CGridKbdBed::CGridKbdBed(QWidget* parent) : CGridBh(parent)
{
    setObjectName(QStringLiteral("CGridKbdBed"));
    BeiAktivierung(*this, [this] { OnActivateView(); });
}

void CGridKbdBed::InitGrid()
{
    CFlexGridBh& grid = Grid();
    grid.InitGrid(nullptr, nullptr, 0, kKbdKopf, kSpalten, CFlexGridBhLogik::kOptionOhneKursliste);
    grid.SetSize(kSpalten, kKbdKopf + 1);
    grid.SetColAlignment(-1, 1);
    // Equal neighbouring heading cells make one.
    grid.SetMergeCells(1);
    for (int z = 0; z < kKbdKopf; ++z) grid.SetMergeRow(z, true);
    GridSetEditable(grid, CDbTabUser::HatRecht(kRecht) != 0 ? 1 : 0);
    m_bEingerichtet = true;
}

int CGridKbdBed::AnzahlBedingungen() const { return static_cast<int>(TheBandBedingungen().size()); }

void CGridKbdBed::FillGrid()
{
    if (!m_bEingerichtet) return;
    CFlexGridBh& grid = Grid();
    const int vorher = grid.m_bFuellen;
    grid.m_bFuellen = 1;
    const int zeile = grid.GetRow();
    const int spalte = grid.GetCol();
    const CKbdFenster* fenster = m_pPanes != nullptr ? m_pPanes->fenster : nullptr;
    const int aktuell = fenster != nullptr && fenster->GetAktuellIndex() >= 0 ? kKbdKopf + fenster->GetAktuellIndex() : -1;
    KbdRasterZeigen(grid, KbdBedingungenRaster(grid.GetCols(), aktuell));
    grid.AutoSizeAll();
    if (zeile >= kKbdKopf && zeile < grid.GetRows()) grid.SetRow(zeile);
    if (spalte >= 0 && spalte < grid.GetCols()) grid.SetCol(spalte);
    grid.m_bFuellen = vorher;
}

void CGridKbdBed::OnCellChanged()
{
    CFlexGridBh& grid = Grid();
    if (grid.m_bFuellen || m_pPanes == nullptr || m_pPanes->fenster == nullptr) return;
    CKbdFenster& fenster = *m_pPanes->fenster;
    const bool zeileNeu = (grid.m_nFlags & CFlexGridBhLogik::kZeileGewechselt) != 0;
    const int spalte = grid.GetCol();
    const int anzahl = AnzahlBedingungen();
    if (zeileNeu && anzahl > 0) {
        GridSetRangeColour(grid, CGridBereich{kKbdKopf, 0, kKbdKopf + anzahl - 1, 0}, AnzeigeFarben().m_nZelle, 0);
    }
    const int zeile = grid.GetRow();
    const int index = zeile >= kKbdKopf ? zeile - kKbdKopf : -1;
    fenster.SetAktuell(index);
    if (AnzahlBedingungen() != anzahl) FillGrid();
    if (zeileNeu) ZeileAuswaehlen();
    if (grid.GetCol() != spalte) grid.SetCol(spalte);
}

void CGridKbdBed::ZeileAuswaehlen()
{
    KbdNebenPanesAuffrischen(*m_pPanes);
    const int index = m_pPanes->fenster->GetAktuellIndex();
    if (index >= 0 && index < AnzahlBedingungen()) {
        GridSetCellColours(Grid(), kKbdKopf + index, 0, 0x000000, AnzeigeFarben().m_nAuswahl);
    }
}

void CGridKbdBed::OnBeforeEdit(int zeile, int spalte, bool& abbrechen)
{
    if (zeile < kKbdKopf || (spalte != kKbdMaxSpalte && spalte != kKbdLinkSpalte)) abbrechen = true;
}

void CGridKbdBed::OnValidateEdit(int /*zeile*/, int spalte, bool& abbrechen)
{
    if (spalte != kKbdMaxSpalte && spalte != kKbdLinkSpalte) {
        abbrechen = true;
        return;
    }
    if (CDbTabUser::CheckRecht(kRecht) == 0) abbrechen = true;
}

void CGridKbdBed::OnAfterEdit(int zeile, int spalte)
{
    if (m_pPanes == nullptr || m_pPanes->fenster == nullptr || zeile < kKbdKopf) return;
    if (spalte != kKbdMaxSpalte && spalte != kKbdLinkSpalte) return;
    CKbdFenster& fenster = *m_pPanes->fenster;
    const int wert = std::atoi(Grid().GetTextMatrix(zeile, spalte).c_str());
    const int index = zeile - kKbdKopf;
    // The row below the list makes the conditions up to it.
    const int meldung = spalte == kKbdMaxSpalte ? fenster.SetMaximum(index, wert) : fenster.SetVerknuepfung(index, wert);
    if (meldung == CKbdFenster::kMeldungMaximum) ShowMeldung(CKbdFenster::kMeldungMaximum);
    if (meldung == CKbdFenster::kMeldungKeineNummer) ShowMeldung(-(CKbdFenster::kMeldungKeineNummer * 100 + 1));
    FillGrid();
    KbdNebenPanesAuffrischen(*m_pPanes);
}

void CGridKbdBed::Entfernen()
{
    if (m_pPanes == nullptr || m_pPanes->fenster == nullptr) return;
    CKbdFenster& fenster = *m_pPanes->fenster;
    const CBandBed* aktuell = fenster.GetAktuell();
    if (aktuell == nullptr || CDbTabUser::CheckEdit(nullptr, CDb::kAktionBandBed, 0, 0) == 0) return;
    const CFlexGridBh& grid = Grid();
    int ersteZeile = 0;
    int letzteZeile = 0;
    int ersteSpalte = 0;
    int letzteSpalte = 0;
    GridSelectedRows(grid, ersteZeile, letzteZeile);
    GridSelectedCols(grid, ersteSpalte, letzteSpalte);
    std::vector<int> positionen;
    for (int s = std::max(ersteSpalte, SKbdRaster::kErsteKursSpalte); s <= letzteSpalte; ++s) {
        positionen.push_back(s - SKbdRaster::kErsteKursSpalte);
    }
    for (int z = letzteZeile; z >= std::max(ersteZeile, kKbdKopf); --z) {
        if (z - kKbdKopf >= AnzahlBedingungen()) continue;
        if (!fenster.RemoveKurse(z - kKbdKopf, positionen)) break;
    }
    FillGrid();
    KbdNebenPanesAuffrischen(*m_pPanes);
}

void CGridKbdBed::OnActivateView()
{
    int zaehler = 0;
    if (m_pPanes == nullptr || !IsUntDbModus() ||
        CDb::QueueElement(m_pPanes->fenster, zaehler, CDb::kAktionBandBed) != 1) {
        return;
    }
    TheUntListe().SetAenderung(CUntListe::kWerteNeu);
    FillGrid();
    KbdNebenPanesAuffrischen(*m_pPanes);
}

// ---- the courses pane ---------------------------------------------------------

CGridKbdLupe::CGridKbdLupe(QWidget* parent) : CGridBh(parent) { setObjectName(QStringLiteral("CGridKbdLupe")); }

void CGridKbdLupe::InitGrid()
{
    CFlexGridBh& grid = Grid();
    // The standard course columns with their headings.
    grid.InitGrid(nullptr, nullptr, 0, 1, kSpalten, CFlexGridBhLogik::kOptionNurLesen);
    grid.SetColAlignment(-1, 1);
    static_cast<CFlexGridBhLogik&>(grid).m_nSortSpalte = -1;
    m_bEingerichtet = true;
}

void CGridKbdLupe::FillGrid()
{
    if (!m_bEingerichtet) return;
    CFlexGridBh& grid = Grid();
    const int vorher = grid.m_bFuellen;
    grid.m_bFuellen = 1;
    const CBandBed* bed = m_pPanes != nullptr && m_pPanes->fenster != nullptr ? m_pPanes->fenster->GetAktuell() : nullptr;
    std::vector<const CKurs*> kurse;
    if (bed != nullptr) {
        for (const CKurs* kurs : bed->m_apKurse) {
            if (kurs != nullptr) kurse.push_back(kurs);
        }
    }
    grid.SetSize(kSpalten, 1 + static_cast<int>(kurse.size()));
    grid.ClearDataCells();
    for (std::size_t i = 0; i < kurse.size(); ++i) {
        const int zeile = 1 + static_cast<int>(i);
        grid.SetRowData(zeile, CGridWert(static_cast<const void*>(kurse[i])));
        grid.FillCourseRow(zeile, kurse[i]);
        const SKbdKursZusatz zusatz = KbdKursZusatz(*bed, *kurse[i]);
        grid.SetTextMatrix(zeile, 6, zusatz.baender);
        grid.SetTextMatrix(zeile, 7, zusatz.pruefung);
    }
    grid.AutoSizeAll();
    grid.m_bFuellen = vorher;
}
