#include "app/ui/mdichild.h"

#include <QCloseEvent>
#include <QPaintEvent>

#include "document/hdoc.h"
#include "model/daten.h"

namespace {

int g_nRahmen = 0;

std::function<void()>& ToolbarAktualisieren()
{
    static std::function<void()> fn;
    return fn;
}

void ToolbarMelden()
{
    if (ToolbarAktualisieren()) ToolbarAktualisieren()();
}

}  // namespace

CHorixMDIChildWnd::CHorixMDIChildWnd(CHDoc& doc, const CHorixDocTemplate& vorlage, QWidget* parent)
    : QMdiSubWindow(parent), m_Doc(doc), m_Vorlage(vorlage)
{
    setAttribute(Qt::WA_DeleteOnClose);
    if (++g_nRahmen == 1) ToolbarMelden();
}

CHorixMDIChildWnd::~CHorixMDIChildWnd()
{
    if (--g_nRahmen <= 0) {
        g_nRahmen = 0;
        ToolbarMelden();
    }
}

int CHorixMDIChildWnd::GetRahmenZahl() { return g_nRahmen; }

void CHorixMDIChildWnd::SetToolbarAktualisieren(std::function<void()> fn) { ToolbarAktualisieren() = std::move(fn); }

void CHorixMDIChildWnd::closeEvent(QCloseEvent* event)
{
    if ((m_nFlags & kCloseIgnorieren) != 0) {
        event->ignore();
        return;
    }
    CDaten& daten = TheDaten();
    daten.m_bFensterSchliessen = 1;
    QMdiSubWindow::closeEvent(event);
    daten.m_bFensterSchliessen = 0;
    if (event->isAccepted()) {
        for (CHView* ansicht : findChildren<CHView*>()) ansicht->Abmelden();
    }
}

// ---- CHView -----------------------------------------------------------------------

CHView::CHView(CHDoc& doc, CHorixMDIChildWnd* rahmen, QWidget* parent) : QWidget(parent), m_pDoc(&doc), m_pRahmen(rahmen)
{
    m_pDoc->AddView(this);
}

CHView::~CHView() { Abmelden(); }

void CHView::Abmelden()
{
    if (m_pDoc != nullptr) m_pDoc->RemoveView(this);
    m_pDoc = nullptr;
}

void CHView::OnUpdate(IHDocAnsicht* /*sender*/, std::uint32_t /*hint*/, void* /*objekt*/) { update(); }

void CHView::paintEvent(QPaintEvent* event)
{
    if (m_pDoc != nullptr) m_pDoc->UpdateTitel();
    QWidget::paintEvent(event);
}
