#include "courses/ui/bandmatrix_diagview.h"

#include <string>

#include "base/texttabelle.h"
#include "grid/ui/vsflexgrid.h"

CBandVerplanungDiagView::CBandVerplanungDiagView(std::unique_ptr<CBandDiagDaten> daten, QWidget* parent)
    : CDiagView(nullptr, parent), m_pDaten(std::move(daten))
{
    m_strTitel = LinguaText(41600, 1);
    m_strSection = "BandDiagWin";
    m_nSpalten = 4;
    SpaltenOrdnungLesen();
}

void CBandVerplanungDiagView::FillGrid()
{
    CVSFlexGrid& g = Grid();
    const auto& ergebnis = m_pDaten != nullptr ? m_pDaten->Ergebnis() : std::vector<CBandDiagDaten::Zerrissen>{};
    g.SetRedraw(0);
    g.SetCols(4);
    g.SetRows(static_cast<int>(ergebnis.size()) + 1);
    SetCell(0, 0, LinguaText(40211, 1));
    SetCell(0, 1, LinguaText(9035, 3));
    SetCell(0, 2, LinguaText(6024, 2));
    SetCell(0, 3, LinguaText(6060, 3));
    for (int logisch : {2, 3}) g.SetColAlignment(Ordnung().Spalte(logisch), 1);
    for (std::size_t i = 0; i < ergebnis.size(); ++i) {
        const std::vector<std::string> zeile = m_pDaten->Zeile(ergebnis[i]);
        for (int s = 0; s < 4; ++s) SetCell(static_cast<int>(i) + 1, s, zeile[static_cast<std::size_t>(s)]);
    }
    g.AutoSize(0, g.GetCols() - 1);
    g.SetRedraw(1);
}

void OeffneBandDiagnose()
{
    auto daten = std::make_unique<CBandDiagDaten>();
    daten->Build();
    auto liste = std::make_unique<CDiagItemList>();
    // The view takes the diagnosis data; the item list stays empty.
    auto geteilt = std::make_shared<std::unique_ptr<CBandDiagDaten>>(std::move(daten));
    OpenDiagWnd([geteilt](QWidget* rahmen) { return new CBandVerplanungDiagView(std::move(*geteilt), rahmen); }, liste,
                CBandVerplanungDiagView::kSchluessel);
}
