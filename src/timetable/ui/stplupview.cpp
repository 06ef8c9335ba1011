#include "timetable/ui/stplupview.h"

#include <algorithm>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QSplitter>
#include <QVBoxLayout>

#include "base/statusleiste.h"
#include "base/ziehinfo.h"
#include "document/hdoc.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/minuteneinstellungen.h"
#include "model/modellglobale.h"
#include "planning/pdlg.h"
#include "planning/untablage.h"
#include "timetable/stphtml.h"
#include "timetable/stplayout.h"
#include "timetable/stplup.h"
#include "timetable/ui/stpdisview.h"

CStpLupView::CStpLupView(CStpDisView& sicht, CHDoc* doc, QWidget* parent)
    : QWidget(parent), m_pSichtLebt(&sicht), m_pDoc(doc), m_pGrid(new CVSFlexGridEx(this))
{
    m_pLup = std::make_unique<CStpLup>(*m_pGrid);
    CStpLayout& layout = sicht.GetLayout();
    m_pLup->SetLayout(&layout);
    layout.m_pLupe = m_pLup.get();
    LupVerbinden();
}

CStpLupView::CStpLupView(CPDlg& grid, CHDoc* doc, QWidget* parent)
    : QWidget(parent), m_pPDlg(&grid), m_pDoc(doc), m_pGrid(new CVSFlexGridEx(this))
{
    m_pLup = std::make_unique<CStpLup>(*m_pGrid);
    m_pLup->SetPDlg(&grid);
    grid.SetLupe([lup = m_pLup.get()] { lup->UpdateFromPDlg(); });
    LupVerbinden();
}

void CStpLupView::LupVerbinden()
{
    auto* rahmen = new QVBoxLayout(this);
    rahmen->setContentsMargins(0, 0, 0, 0);
    rahmen->addWidget(m_pGrid);
    m_pLup->m_bMinuten = TheMinutenEinstellungen().m_bMinutenModus;
    m_pLup->m_fnNachFuellen = [this] { PasseHoeheAn(); };
    if (m_pDoc != nullptr) m_pDoc->AddView(this);
    setAcceptDrops(true);
    connect(m_pGrid, &CVSFlexGrid::klick, this, [this] { OnClick(); });
    connect(m_pGrid, &CVSFlexGrid::doppelklick, this, [this] { OnDblClick(); });
    connect(m_pGrid, &CVSFlexGrid::tasteRunter, this, [this](short& taste, short) { OnKeyDown(taste); });
    m_pGrid->installEventFilter(this);
    for (QWidget* kind : m_pGrid->findChildren<QWidget*>()) kind->installEventFilter(this);
}

CStpLupView::~CStpLupView()
{
    DokumentAbmelden();
    // The layout lets go of the magnifier itself when it goes first. The
    // layout lives with its view, also after the timetable's format went.
    CStpDisView* sicht = LupSicht();
    if (sicht != nullptr && sicht->GetLayout().m_pLupe == m_pLup.get()) {
        sicht->GetLayout().m_pLupe = nullptr;
    }
    // The planning grid outlives its panes; its hook goes with the pane.
    if (m_pPDlg != nullptr) m_pPDlg->SetLupe({});
}

void CStpLupView::DokumentAbmelden()
{
    if (m_pDoc != nullptr) m_pDoc->RemoveView(this);
    m_pDoc = nullptr;
}

void CStpLupView::OnInitialUpdate()
{
    m_pGrid->InitStandardStyle();
    m_pLup->InitGrid();
    if (m_pPDlg != nullptr) {
        m_pLup->UpdateFromPDlg();
    } else {
        m_pLup->UpdateFromLayout();
    }
}

void CStpLupView::OnUpdate(IHDocAnsicht* /*sender*/, std::uint32_t hint, void* /*objekt*/)
{
    if ((hint & kHintIgnoriert) != 0) return;
    // Nothing while this layout or any other output writes HTML.
    if (CStpLayout* layout = m_pLup->GetLayout(); layout != nullptr && (layout->m_nFlags & CStpLayout::kHtml) != 0) {
        return;
    }
    if (HtmlAusgabeLaeuft()) return;
    m_pGrid->update();
}

void CStpLupView::OnActivateView(bool aktiv)
{
    CVSFlexGridEx& grid = *m_pGrid;
    if (aktiv) {
        TheDaten().m_nHilfeKontext = m_pPDlg != nullptr ? CStpLup::kHilfePlanung : CStpLup::kHilfeStp;
        // The planning grid runs its own activation.
        if (m_pPDlg != nullptr) m_pPDlg->Activate();
        if (CStatusLeiste* leiste = GetModellStatusLeiste()) leiste->SetPaneTextId(kStatusText, 3, 0);
        if (grid.GetRows() > grid.GetFixedRows() && grid.GetRow() < grid.GetFixedRows()) grid.SetRow(grid.GetFixedRows());
        if (grid.GetCols() > grid.GetFixedCols() && grid.GetCol() < grid.GetFixedCols()) grid.SetCol(grid.GetFixedCols());
    }
    const std::uint32_t farbe = aktiv ? CStpLup::kAktiv : grid.GetBackColorFixed();
    grid.SetCell(grid::Zelle::Hintergrund, 0, 0, 0, 0, CGridWert(static_cast<std::int32_t>(farbe)));
}

void CStpLupView::OnClick()
{
    // The magnifier asks the timetable view to make the lesson's elements
    // at the cell's slot current before its own line's elements.
    if (!m_pLup->OnClick(m_pGrid->GetRow())) return;
    if (m_pDoc != nullptr) m_pDoc->UpdateAllViews(this, CStpLup::kHintLupe);
}

void CStpLupView::OnDblClick()
{
    if (m_pLup->WaehleZeile(m_pGrid->GetMouseRow(), m_pGrid->GetMouseCol()) && LupSicht() != nullptr) LupSicht()->update();
}

void CStpLupView::OnKeyDown(short taste)
{
    if (taste != grid::kTasteEnter) return;
    const int zeile = m_pGrid->GetRow();
    const int spalte = m_pGrid->GetCol();
    if (m_pLup->WaehleZeile(zeile, spalte) && LupSicht() != nullptr) LupSicht()->update();
    m_pGrid->SetRow(std::min(zeile, m_pGrid->GetRows() - 1));
    m_pGrid->SetCol(spalte);
}

int CStpLupView::LupSichtbareHoehe() const { return m_pGrid->GetVisibleRowsHeight(); }

void CStpLupView::PasseHoeheAn()
{
    auto* splitter = qobject_cast<QSplitter*>(parentWidget());
    if (splitter == nullptr || !m_fnRahmenHoehe) return;
    const int d = m_pLup->HoehenAenderung(LupSichtbareHoehe(), height());
    if (d == 0) return;
    m_pLup->m_bGroesseAendern = true;
    m_fnRahmenHoehe(d);
    m_pLup->m_bGroesseAendern = false;
}

void CStpLupView::PaneGezogen()
{
    if (m_pGrid->GetRows() > 0) m_pLup->MerkeZeilenZahl(height(), LupSichtbareHoehe());
}

void CStpLupView::dragEnterEvent(QDragEnterEvent* event)
{
    m_bAngenommen = CanDropUnt();
    if (m_bAngenommen) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void CStpLupView::dragMoveEvent(QDragMoveEvent* event)
{
    if (m_bAngenommen) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void CStpLupView::dragLeaveEvent(QDragLeaveEvent* event)
{
    m_bAngenommen = false;
    QWidget::dragLeaveEvent(event);
}

void CStpLupView::dropEvent(QDropEvent* event)
{
    if (!m_bAngenommen) {
        event->ignore();
        return;
    }
    m_bAngenommen = false;
    if (DropUnt(m_pDoc) > 0) {
        if (CStpDisView* sicht = LupSicht()) {
            CStpLayout& layout = sicht->GetLayout();
            layout.m_pLetztesElement = nullptr;
            layout.Fill();
        }
        if (m_pDoc != nullptr) m_pDoc->UpdateAllViews(nullptr, CDaten::kHintUnterricht);
    }
    // The timetable view is drawn again, or the planning grid.
    if (CStpDisView* sicht = LupSicht()) sicht->update();
    if (m_pPDlg != nullptr) m_pPDlg->Refresh();
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

bool CStpLupView::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::FocusIn) OnActivateView(true);
    if (ereignis->type() == QEvent::FocusOut) OnActivateView(false);
    return QWidget::eventFilter(objekt, ereignis);
}

CStpDisView* CStpLupView::LupSicht() const { return m_pSichtLebt.data(); }
