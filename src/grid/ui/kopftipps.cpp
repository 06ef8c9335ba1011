#include "grid/ui/kopftipps.h"

#include <QEvent>
#include <QHelpEvent>
#include <QTableView>
#include <QToolTip>

#include "base/ui/qttext.h"
#include "grid/ui/vsflexgrid.h"

namespace {

class CKopfTipps final : public QObject {
public:
    CKopfTipps(CVSFlexGrid& grid, KopfTippText text) : QObject(&grid), m_Grid(grid), m_fnText(std::move(text))
    {
        m_Grid.SichtFuer(0).viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        QTableView& kopf = m_Grid.SichtFuer(0);
        if (ereignis->type() != QEvent::ToolTip || objekt != kopf.viewport()) return QObject::eventFilter(objekt, ereignis);
        const auto* hilfe = static_cast<QHelpEvent*>(ereignis);
        const int zeile = kopf.rowAt(hilfe->pos().y());
        const int spalte = kopf.columnAt(hilfe->pos().x());
        const std::string text = zeile >= 0 && spalte >= 0 ? m_fnText(zeile, spalte) : std::string();
        if (text.empty()) {
            QToolTip::hideText();
        } else {
            const QRect zelle = kopf.visualRect(kopf.model()->index(zeile, spalte));
            QToolTip::showText(hilfe->globalPos(), QtText(text), kopf.viewport(), zelle);
        }
        return true;
    }

private:
    CVSFlexGrid& m_Grid;
    KopfTippText m_fnText;
};

}  // namespace

void KopfTippsAnbinden(CVSFlexGrid& grid, KopfTippText text)
{
    new CKopfTipps(grid, std::move(text));  // a child of the grid
}
