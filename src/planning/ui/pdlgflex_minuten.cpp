// The planning grid view in minute mode: columns of five minutes, the
// heading rows of days and hours, and the minute grid's painted matrix
// handed to the control.

#include <algorithm>

#include <QFontMetrics>

#include "base/minutentext.h"
#include "grid/gridfuellung.h"
#include "grid/gridwert.h"
#include "grid/ui/vsflexgridex.h"
#include "model/zeitraster.h"
#include "model/zrtagdef.h"
#include "planning/minutpdlg.h"
#include "planning/ui/pdlgflex.h"

void CPDlgFlex::SetupMinutenGrid()
{
    CVSFlexGridEx& g = *m_pGitter;
    const CPDlgFenster::Einstellungen& e = m_Grid.GetFenster().m_Einstellungen;
    const QFontMetrics masse(g.font());
    const int breite = std::max(1, masse.averageCharWidth() * 12 * e.nSpaltenZoom / 100);
    const int hoehe = std::max(1, masse.height() * 16 * e.nZeilenZoom / 100);
    for (int s = CPDlg::kFesteSpalten; s < g.GetCols(); ++s) g.SetColWidth(s, breite);
    for (int z = 0; z < g.GetRows(); ++z) g.SetRowHeight(z, hoehe);
    g.SetMergeCells(grid::kVerbindenFrei);
    g.SetMergeRow(0, true);
    g.SetMergeRow(1, true);
    g.SetMergeCol(0, true);
}

void CPDlgFlex::FillMinutenKopf()
{
    const auto* minut = dynamic_cast<const CPDlgMinut*>(&m_Grid);
    if (minut == nullptr) return;
    CVSFlexGridEx& g = *m_pGitter;
    const CPDlgMinutenModell& modell = minut->Modell();
    const CZeitraster& raster = TheZeitraster();
    for (int tag = 1; tag <= modell.GetTage(); ++tag) {
        const CPDlgMinutenModell::Tag& t = modell.GetTag(tag);
        const int von = MinutenSpalte(t.nAchseVon);
        const int bis = std::min(MinutenSpalte(t.nAchseBis) - 1, g.GetCols() - 1);
        if (bis < von) continue;
        const CZrTagDef* def = raster.GetTagDef(tag);
        const std::string name = def != nullptr ? def->m_strName : std::string();
        for (int s = von; s <= bis; ++s) g.SetTextMatrix(0, s, name);
        // Row 1: one block per full hour; the part before the first full
        // hour shows the day's start, a short last block "End".
        std::vector<std::pair<int, int>> bloecke;  // first column, minute
        int minute = t.nVon;
        for (int s = von; s <= bis; ++s, minute += 5) {
            if (s == von || minute % 60 == 0) bloecke.emplace_back(s, minute);
        }
        for (std::size_t i = 0; i < bloecke.size(); ++i) {
            const int erste = bloecke[i].first;
            const int letzte = i + 1 < bloecke.size() ? bloecke[i + 1].first - 1 : bis;
            const int anzahl = letzte - erste + 1;
            std::string text = MinutesToText16(static_cast<std::int16_t>(bloecke[i].second));
            if (i == 0 && bloecke[i].second % 60 != 0 && anzahl < 6) text = "          Beg";
            if (i + 1 == bloecke.size() && i > 0 && anzahl < 6) text = "          End";
            for (int s = erste; s <= letzte; ++s) g.SetTextMatrix(1, s, text);
        }
    }
}

void CPDlgFlex::MinutenNeuZeichnen()
{
    const auto* minut = dynamic_cast<const CPDlgMinut*>(&m_Grid);
    if (minut == nullptr) return;
    CVSFlexGridEx& g = *m_pGitter;
    const CGridFuellung fuellung(g);
    g.SetRows(std::max(3, m_Grid.GetZeilenBenutzt()));
    for (int zeile = CPDlg::kErsteDatenZeile; zeile < m_Grid.GetZeilenBenutzt(); ++zeile) {
        g.SetMergeRow(zeile, true);
        for (int spalte = 0; spalte < g.GetCols(); ++spalte) {
            const CMinutZelle& zelle = minut->GetMinutZelle(zeile, spalte);
            g.SetTextMatrix(zeile, spalte, zelle.strText);
            if (spalte < CPDlg::kFesteSpalten) continue;
            g.SetCell(grid::Zelle::Hintergrund, zeile, spalte, zeile, spalte, CGridWert(static_cast<std::int32_t>(zelle.nHintergrund)));
            g.SetCell(grid::Zelle::Vordergrund, zeile, spalte, zeile, spalte, CGridWert(static_cast<std::int32_t>(zelle.nText)));
            g.SetCell(grid::Zelle::Ausrichtung, zeile, spalte, zeile, spalte, CGridWert(static_cast<std::int32_t>(zelle.nAusrichtung)));
        }
    }
}
