#include "app/ui/mdichild.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>
#include <QPaintEvent>
#include <QSplitter>
#include <QLayout>
#include <QResizeEvent>

#include "app/hauptleisten.h"
#include "app/ui/toolbarex.h"
#include "base/inidatei.h"
#include "document/fenster.h"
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

// Gives the splitter's panes their stored sizes at each resize.
class CPaneStart final : public QObject {
public:
    CPaneStart(QSplitter& splitter, QList<int> groessen) : QObject(&splitter), m_Splitter(splitter), m_Groessen(std::move(groessen))
    {
        splitter.installEventFilter(this);
    }

    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (objekt == &m_Splitter && ereignis->type() == QEvent::Resize) {
            const QSize neu = static_cast<QResizeEvent*>(ereignis)->size();
            const int gesamt = m_Splitter.orientation() == Qt::Vertical ? neu.height() : neu.width();
            QList<int> groessen = m_Groessen;
            int vorher = 0;
            for (qsizetype i = 0; i + 1 < groessen.size(); ++i) vorher += groessen[i];
            groessen.back() = std::max(0, gesamt - vorher);
            m_Splitter.setSizes(groessen);
        }
        return false;
    }

private:
    QSplitter& m_Splitter;
    QList<int> m_Groessen;
};

}  // namespace

CHorixMDIChildWnd::CHorixMDIChildWnd(CHDoc& doc, const CHorixDocTemplate& vorlage, QWidget* parent)
    : QMdiSubWindow(parent), m_Doc(doc), m_Vorlage(vorlage)
{
    setAttribute(Qt::WA_DeleteOnClose);
    if (++g_nRahmen == 1) ToolbarMelden();
}

CHorixMDIChildWnd::~CHorixMDIChildWnd()
{
    ToolbarZustandSpeichern();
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
    // The flag is set while the frame closes; a close the program runs
    // with the flag already set (closing all windows) keeps it set.
    CDaten& daten = TheDaten();
    const std::int32_t vorher = daten.m_bFensterSchliessen;
    daten.m_bFensterSchliessen = 1;
    QMdiSubWindow::closeEvent(event);
    daten.m_bFensterSchliessen = vorher;
    if (event->isAccepted()) {
        for (CHView* ansicht : findChildren<CHView*>()) ansicht->Abmelden();
    }
}

QMainWindow& CHorixMDIChildWnd::Innenfenster()
{
    if (m_pInnen == nullptr) {
        QWidget* client = widget();
        if (client != nullptr) client->setParent(nullptr);
        m_pInnen = new QMainWindow;
        m_pInnen->setWindowFlags(Qt::Widget);
        if (client != nullptr) m_pInnen->setCentralWidget(client);
        setWidget(m_pInnen);  // the frame owns it
    }
    return *m_pInnen;
}

int CHorixMDIChildWnd::CreateToolBar(int ressource, const std::optional<std::string>& stateName)
{
    auto leiste = std::make_unique<CToolBarEx>();
    if (!leiste->LoadToolBar(ressource)) return -1;
    const std::string key = stateName ? *stateName
                                      : RahmenleisteKey(m_pFenster != nullptr ? FensterTypText(m_pFenster->m_nTyp) : "",
                                                        m_pFenster != nullptr ? m_pFenster->m_cArt : '\0');
    leiste->SetIdentity(0xE800, key, key);
    const CIniDatei datei = ToolbarDatei();
    leiste->RestoreState(datei);
    m_pToolBar = leiste.get();
    QMainWindow& innen = Innenfenster();
    innen.addToolBar(Qt::TopToolBarArea, leiste.release());  // the inner window owns it
    const std::string zustand = datei.GetString(key, "State");
    if (!zustand.empty()) innen.restoreState(QByteArray::fromBase64(QByteArray::fromStdString(zustand)));
    m_nFlags = static_cast<std::uint8_t>(m_nFlags & ~kOhneToolbar);
    return 1;
}

void CHorixMDIChildWnd::ToolbarZustandSpeichern() const
{
    if (m_pToolBar == nullptr || m_pInnen == nullptr) return;
    const CIniDatei datei = ToolbarDatei();
    m_pToolBar->SaveState(datei);
    datei.WriteString(m_pToolBar->Basis().GetStateKey(), "State", m_pInnen->saveState().toBase64().toStdString());
}

bool CHorixMDIChildWnd::CreateSplitter(std::vector<std::unique_ptr<QWidget>> panes, bool zeilen)
{
    if (panes.empty()) return false;
    auto splitter = std::make_unique<QSplitter>(zeilen ? Qt::Vertical : Qt::Horizontal);
    splitter->setChildrenCollapsible(false);
    QList<int> groessen;
    const int dpi = zeilen ? logicalDpiY() : logicalDpiX();
    for (std::size_t i = 0; i < panes.size(); ++i) {
        splitter->addWidget(panes[i].release());  // the splitter owns its panes
        const std::int32_t hundertstel = m_pFenster != nullptr && i < kMaxPanes ? m_pFenster->m_aPane[i] : 0;
        groessen.append(std::max(0, hundertstel) * dpi / 100);
    }
    // The stored sizes hold whenever the splitter gets its room, until the
    // user moves a pane; like the frame windows' splitters, the last pane
    // takes what the others leave.
    for (int i = 0; i + 1 < splitter->count(); ++i) splitter->setStretchFactor(i, 0);
    splitter->setStretchFactor(splitter->count() - 1, 1);
    auto* start = new CPaneStart(*splitter, std::move(groessen));  // owned by the splitter
    connect(splitter.get(), &QSplitter::splitterMoved, start, &QObject::deleteLater);
    if (zeilen) m_nFlags |= kPanesInZeilen;
    else m_nFlags = static_cast<std::uint8_t>(m_nFlags & ~kPanesInZeilen);
    m_pSplitter = splitter.get();
    if (m_pInnen != nullptr) m_pInnen->setCentralWidget(splitter.release());
    else setWidget(splitter.release());  // the frame owns it
    if (QLayout* rahmenLayout = layout()) rahmenLayout->invalidate();
    return true;
}

std::array<std::int32_t, CHorixMDIChildWnd::kMaxPanes> CHorixMDIChildWnd::PaneGroessen() const
{
    std::array<std::int32_t, kMaxPanes> groessen{};
    if (m_pSplitter == nullptr) return groessen;
    const int dpi = (m_nFlags & kPanesInZeilen) != 0 ? logicalDpiY() : logicalDpiX();
    const QList<int> pixel = m_pSplitter->sizes();
    for (qsizetype i = 0; i < pixel.size() && i < kMaxPanes; ++i) {
        groessen[static_cast<std::size_t>(i)] = dpi > 0 ? pixel[i] * 100 / dpi : 0;
    }
    return groessen;
}

void CHorixMDIChildWnd::PaneWechseln(int schritt)
{
    if (m_pSplitter == nullptr || m_pSplitter->count() == 0) return;
    const int anzahl = m_pSplitter->count();
    int aktiv = -1;
    for (int i = 0; i < anzahl; ++i) {
        QWidget* pane = m_pSplitter->widget(i);
        if (pane->hasFocus() || pane->isAncestorOf(QApplication::focusWidget())) aktiv = i;
    }
    const int neu = aktiv < 0 ? 0 : ((aktiv + schritt) % anzahl + anzahl) % anzahl;
    m_pSplitter->widget(neu)->setFocus(Qt::OtherFocusReason);
}

bool CHorixMDIChildWnd::BefehlAusfuehren(int id)
{
    if (id == kNaechsterPane || id == kVorherigerPane) {
        PaneWechseln(id == kNaechsterPane ? 1 : -1);
        return true;
    }
    return false;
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
