#include "journey/stundeziehen.h"

#include <chrono>
#include <thread>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>

#include "model/zeitraster.h"
#include "planning/pdlgstp.h"
#include "timetable/stplayout.h"
#include "timetable/stpziehen.h"
#include "timetable/ui/stpdisview.h"

namespace stundeziehen {

QPoint ZellMitte(const CStpDisView& sicht, int zeile, int spalte)
{
    const CStpLayout& layout = sicht.GetLayout();
    const int x = layout.m_nKopfBreite + layout.m_nZellBreite * (spalte - 1) + layout.m_nZellBreite / 2;
    const int y = layout.m_nKopfHoehe + layout.m_nZellHoehe * (zeile - 1) + layout.m_nZellHoehe / 2;
    return {x * sicht.logicalDpiX() / 100, y * sicht.logicalDpiY() / 100};
}

int Ziehen(CStpDisView& sicht, int von, const std::function<bool(int slot, const CPDlgSpalte& ziel)>& passt)
{
    CStpLayout& layout = sicht.GetLayout();
    int zeile = 0;
    int spalte = 0;
    if (!layout.FindSlotCell(von, zeile, spalte)) return 0;
    const QPoint quelle = ZellMitte(sicht, zeile, spalte);
    QTest::mousePress(&sicht, Qt::LeftButton, {}, quelle);
    sicht.ZiehBildErzeugen();
    QMimeData daten;
    const Qt::DropActions wirkungen = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    QDragEnterEvent hinein(quelle, wirkungen, &daten, Qt::LeftButton, {});
    QApplication::sendEvent(&sicht, &hinein);
    int nach = 0;
    const CPDlgStp& grid = layout.EnsurePlanningGrid();
    for (int s = 1; hinein.isAccepted() && s <= TheZeitraster().GetStunden() && nach == 0; ++s) {
        const CPDlgSpalte* ziel = grid.GetSpalte(s);
        if (ziel != nullptr && passt(s, *ziel) && layout.FindSlotCell(s, zeile, spalte)) nach = s;
    }
    if (nach == 0) {
        QTest::mouseRelease(&sicht, Qt::LeftButton, {}, quelle);
        QApplication::processEvents();
        return 0;
    }
    const QPoint ziel = ZellMitte(sicht, zeile, spalte);
    QDragMoveEvent darueber(ziel, wirkungen, &daten, Qt::LeftButton, {});
    QApplication::sendEvent(&sicht, &darueber);
    std::this_thread::sleep_for(std::chrono::milliseconds(CStpZiehZustand::kZiehVerzoegerung + 50));
    QDropEvent ablage(ziel, wirkungen, &daten, Qt::LeftButton, {});
    QApplication::sendEvent(&sicht, &ablage);
    QTest::mouseRelease(&sicht, Qt::LeftButton, {}, ziel);
    QApplication::processEvents();
    return nach;
}

}  // namespace stundeziehen
