#include "calendar/ui/perfindiagview.h"

#include <string>

#include "base/texttabelle.h"
#include "calendar/perfindiagitem.h"
#include "calendar/perfinhaken.h"
#include "grid/ui/vsflexgrid.h"
#include "model/student.h"
#include "model/wal.h"

namespace {

constexpr int kPerFinDiagSpalten = 3;

}  // namespace

CPerFinDiagView::CPerFinDiagView(std::unique_ptr<CDiagItemList> liste, QWidget* parent)
    : CDiagView(std::move(liste), parent)
{
    m_strTitel = LinguaText(72006, 1);
    m_nSpalten = kPerFinDiagSpalten;
}

void CPerFinDiagView::FillGrid()
{
    CDiagItemList* liste = GetListe();
    const std::size_t anzahl = liste != nullptr ? liste->size() : 0;
    CVSFlexGrid& g = Grid();
    g.SetRedraw(0);
    g.SetCols(kPerFinDiagSpalten);
    g.SetRows(static_cast<int>(anzahl) + 1);
    SetCell(0, 0, LinguaText(40111, 2));
    SetCell(0, 1, LinguaText(72001, 1));
    SetCell(0, 2, LinguaText(40171, 2));
    for (std::size_t i = 0; i < anzahl; ++i) {
        auto* eintrag = dynamic_cast<CPerFinDiagItem*>(liste->At(i));
        if (eintrag == nullptr) continue;
        const int zeile = static_cast<int>(i) + 1;
        SetCell(zeile, 0, std::to_string(zeile));
        SetCell(zeile, 1, eintrag->m_pStudent != nullptr ? eintrag->m_pStudent->m_strName : std::string());
        SetCell(zeile, 2, eintrag->m_pWal != nullptr ? eintrag->m_pWal->FormatKurse("/", ",") : std::string());
        FillRow(zeile, *eintrag);
    }
    g.AutoSize(0, g.GetCols() - 1);
    g.SetRedraw(1);
}

void PerFinDiagAnmelden()
{
    SetPerFinDiagOeffner([](std::unique_ptr<CDiagItemList>& liste) {
        OpenDiagWnd([](QWidget* rahmen) { return new CPerFinDiagView(nullptr, rahmen); }, liste, kPerFinDiagSchluessel);
    });
}
