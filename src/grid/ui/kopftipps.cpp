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
    CKopfTipps(CVSFlexGrid& grid, QTableView& sicht, KopfTippText text)
        : QObject(&grid), m_Sicht(sicht), m_fnText(std::move(text))
    {
        m_Sicht.viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        QTableView& kopf = m_Sicht;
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
    QTableView& m_Sicht;
    KopfTippText m_fnText;
};

}  // namespace

void KopfTippsAnbinden(CVSFlexGrid& grid, KopfTippText text)
{
    new CKopfTipps(grid, grid.SichtFuer(0), std::move(text));  // a child of the grid
}

void ZeilenKopfTippsAnbinden(CVSFlexGrid& grid, KopfTippText text)
{
    auto nurKopfSpalten = [&grid, text = std::move(text)](int zeile, int spalte) {
        return zeile >= grid.GetFixedRows() && spalte < grid.GetFixedCols() ? text(zeile, spalte) : std::string();
    };
    new CKopfTipps(grid, grid.SichtFuer(grid.GetFixedRows()), std::move(nurKopfSpalten));  // a child of the grid
}

void ZellenTippsAnbinden(CVSFlexGrid& grid, const KopfTippText& text)
{
    // Children of the grid.
    new CKopfTipps(grid, grid.SichtFuer(0), text);
    new CKopfTipps(grid, grid.SichtFuer(grid.GetFixedRows()), text);
}
