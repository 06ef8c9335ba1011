// Dragging lessons in a timetable window: the drag of the selected cell's
// lesson with its picture, and the drag events of lessons dragged over the
// window, from this window or from another one.

#include <algorithm>

#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QTimer>

#include "base/ui/ziehbild.h"
#include "base/ziehinfo.h"
#include "planning/pdlgstp.h"
#include "report/ui/qtzeichenflaeche.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"
#include "timetable/stpziehen.h"
#include "timetable/ui/stpdisview.h"

namespace {

constexpr auto kZiehMimeTyp = "application/x-horix-stunde";

int ZiehGeraet(int logisch, int dpi) { return dpi > 0 ? (logisch * dpi + 50) / 100 : logisch; }

}  // namespace

void CStpDisView::ZiehBildErzeugen()
{
    CStpLayout& layout = *m_pLayout;
    CStpZiehZustand& zustand = layout.Ziehen();
    zustand.bZiehen = true;
    CPDlgStp& grid = layout.EnsurePlanningGrid();
    CDragInfo* zug = grid.StartZiehen(this);
    // One cell, or as many as the block's periods along the period axis; in
    // the minute timetable the placement's minutes on the minute scale.
    const int anzahl = std::max(1, grid.m_nAnzahl);
    const bool laengs = (layout.m_nFlags & CStpLayout::kZeitLaengs) != 0;
    int breite = layout.m_nZellBreite * (laengs ? 1 : anzahl);
    int hoehe = layout.m_nZellHoehe * (laengs ? anzahl : 1);
    if (m_bMinutenModus && zustand.pQuellZelle != nullptr && zustand.pQuellZelle->m_nMinuteLaenge > 0) {
        const int achse = zustand.pQuellZelle->m_nMinuteLaenge * layout.MinutenSkala() / 50;
        (laengs ? hoehe : breite) = std::max(achse, 2);
    }
    const QRect rechteck(0, 0, std::max(2, ZiehGeraet(breite, logicalDpiX())), std::max(2, ZiehGeraet(hoehe, logicalDpiY())));
    if (QPainter* maler = CreateRectImage(*zug, rechteck)) {
        maler->fillRect(rechteck, Qt::white);
        maler->setPen(Qt::black);
        maler->drawRect(rechteck.adjusted(0, 0, -1, -1));
        // The source cell's fields for the shown element.
        if (zustand.pQuellZelle != nullptr) {
            CQtZeichenflaeche flaeche(*maler);
            m_Stp.SelectFonts(flaeche);
            CStpZelle* aktuell = layout.m_pAktZelle;
            CSchriftKontext* kontext = layout.m_pKontext;
            layout.m_pAktZelle = zustand.pQuellZelle;
            layout.DrawCellFields(flaeche, CRect{2, -2, breite - 2, -(hoehe - 2)});
            layout.m_pAktZelle = aktuell;
            layout.m_pKontext = kontext;
        }
    }
    FinishRectImage(*zug);
}

void CStpDisView::StarteZiehen()
{
    m_bZiehBereit = false;
    m_pZiehTimer->stop();
    CStpLayout& layout = *m_pLayout;
    // The start time is the press's (BeginDrag): the wait for the drag
    // delay counts towards the time a drop needs.
    StpZiehBildLayout() = &layout;
    ZiehBildErzeugen();
    auto* drag = new QDrag(this);
    auto* daten = new QMimeData;
    daten->setData(kZiehMimeTyp, QByteArray());
    drag->setMimeData(daten);
    if (const CDragInfo* zug = GetCurrentDrag()) {
        const QPixmap bild = ZiehBildPixmap(*zug);
        if (!bild.isNull()) {
            drag->setPixmap(bild);
            const CStpZiehZustand& zustand = layout.Ziehen();
            drag->setHotSpot(QPoint(-zustand.nOffsetX, -zustand.nOffsetY));
        }
    }
    drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
    drag->deleteLater();
    layout.Ziehen().bZiehen = false;
    layout.EndDrag();
    update();
}

void CStpDisView::dragEnterEvent(QDragEnterEvent* event)
{
    if (!m_bInitialisiert || m_bFormatWeg || m_pLayout->DragEnter() == CStpZiehZustand::kKeine) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    if (m_fnRahmenFormAktualisieren) m_fnRahmenFormAktualisieren();
    update();
}

void CStpDisView::dragMoveEvent(QDragMoveEvent* event)
{
    if (!m_bInitialisiert || m_bFormatWeg) {
        event->ignore();
        return;
    }
    CStpLayout& layout = *m_pLayout;
    const STreffer treffer = HitTest(event->position().toPoint());
    const int wirkung = layout.DragOver(layout.m_nErsteZeile + treffer.zeile - 1, layout.m_nErsteSpalte + treffer.spalte - 1,
                                        treffer.achse);
    if (wirkung == CStpZiehZustand::kKeine) {
        event->ignore();
    } else {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
    update();
}

void CStpDisView::dragLeaveEvent(QDragLeaveEvent* event)
{
    m_pLayout->Ziehen().bZiehen = false;
    update();
    QWidget::dragLeaveEvent(event);
}

void CStpDisView::dropEvent(QDropEvent* event)
{
    if (!m_bInitialisiert || m_bFormatWeg) {
        event->ignore();
        return;
    }
    CStpLayout& layout = *m_pLayout;
    if (layout.Drop(StpZiehUhr())) layout.m_pLetztesElement = nullptr;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    if (m_fnRahmenFormAktualisieren) m_fnRahmenFormAktualisieren();
    update();
}
