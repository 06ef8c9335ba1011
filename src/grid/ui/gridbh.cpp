#include "grid/ui/gridbh.h"

#include <QResizeEvent>

#include "base/texttabelle.h"
#include "grid/ui/griddruck.h"

void CFlexGridBh::Print()
{
    GridPrint(*this, m_nDruckTitel != 0 ? LinguaText(m_nDruckTitel, 1) : std::string(" "));
}

CGridBh::CGridBh(QWidget* parent) : QWidget(parent), CGridBhBasis(*new CFlexGridBh(this)), m_pGrid(&static_cast<CFlexGridBh&>(GridLogik()))
{
    ResetState();
    CFlexGridBh& g = *m_pGrid;
    connect(&g, &CVSFlexGrid::nachZellwechsel, this, [this](int a, int b, int c, int d) {
        NachZellwechselOhneDaten();
        NachZellwechsel(a, b, c, d);
    });
    connect(&g, &CVSFlexGrid::klick, this, [this] { Klick(); });
    connect(&g, &CVSFlexGrid::nachBearbeiten, this, [this](int zeile, int spalte) { NachBearbeiten(zeile, spalte); });
    connect(&g, &CVSFlexGrid::doppelklick, this, [this] { Doppelklick(); });
    connect(&g, &CVSFlexGrid::nachSortieren, this, [this](int spalte, short& ordnung) { NachSortieren(spalte, ordnung); });
    connect(&g, &CVSFlexGrid::vorBearbeiten, this,
            [this](int zeile, int spalte, bool& abbrechen) { VorBearbeiten(zeile, spalte, abbrechen); });
    connect(&g, &CVSFlexGrid::pruefeBearbeitung, this,
            [this](int zeile, int spalte, bool& abbrechen) { PruefeBearbeitung(zeile, spalte, abbrechen); });
}

void CGridBh::OnInitialUpdate()
{
    m_pGrid->setGeometry(rect());
    Einrichten();
}

void CGridBh::resizeEvent(QResizeEvent* ereignis)
{
    QWidget::resizeEvent(ereignis);
    m_pGrid->setGeometry(rect());
}

bool CGridBh::BefehlAusfuehren(int id)
{
    if (id == kIdAusschneiden) {
        OnCut();
        return true;
    }
    if (id == kIdDrucken) {
        m_pGrid->Print();
        return true;
    }
    return false;
}

std::optional<bool> CGridBh::BefehlFrei(int id) const
{
    if (id == kIdAusschneiden) return false;  // the panes that cut enable it themselves
    if (id == kIdDrucken) return true;
    return std::nullopt;
}
