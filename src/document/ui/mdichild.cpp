#include "document/ui/mdichild.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>
#include <QPaintEvent>
#include <QPrintPreviewDialog>
#include <QSplitter>
#include <QLayout>
#include <QResizeEvent>
#include <QMdiArea>
#include <QMoveEvent>
#include <QShowEvent>

#include <algorithm>
#include <utility>
#include <vector>

#include "base/standardbefehle.h"
#include "document/hauptleisten.h"
#include "document/ui/toolbarex.h"
#include "base/inidatei.h"
#include "base/programm.h"
#include "document/bildschirmsatz.h"
#include "document/fenster.h"
#include "document/fensterliste.h"
#include "document/hdoc.h"
#include "document/hdocumgebung.h"
#include "model/daten.h"
#include "model/kopfwerte.h"
#include "model/untdatenbank.h"

namespace {

int g_nRahmen = 0;

// The main window's hooks for every child frame, in the service register.
struct CToolbarAktualisierenHaken {
    using Typ = std::function<void()>;
};
struct CLeistenBefehlHaken {
    using Typ = CHorixMDIChildWnd::LeistenBefehlFn;
};

void ToolbarMelden()
{
    if (const std::function<void()> fn = TheDienste().GetFn<CToolbarAktualisierenHaken>()) fn();
}

// Gives the splitter's panes their stored sizes at each resize.
class CPaneStart final : public QObject {
public:
    CPaneStart(QSplitter& splitter, QList<int> groessen, qsizetype rest)
        : QObject(&splitter), m_Splitter(splitter), m_Groessen(std::move(groessen)), m_nRest(rest)
    {
        splitter.installEventFilter(this);
    }

    // Pane i starts at `pixel` from now on.
    void Setzen(qsizetype i, int pixel)
    {
        if (i >= 0 && i < m_Groessen.size() && i != m_nRest) m_Groessen[i] = pixel;
    }

    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (objekt == &m_Splitter && ereignis->type() == QEvent::Resize) {
            const QSize neu = static_cast<QResizeEvent*>(ereignis)->size();
            const int gesamt = m_Splitter.orientation() == Qt::Vertical ? neu.height() : neu.width();
            QList<int> groessen = m_Groessen;
            int andere = 0;
            for (qsizetype i = 0; i < groessen.size(); ++i) {
                if (i != m_nRest) andere += groessen[i];
            }
            groessen[m_nRest] = std::max(0, gesamt - andere);
            m_Splitter.setSizes(groessen);
        }
        return false;
    }

private:
    QSplitter& m_Splitter;
    QList<int> m_Groessen;
    qsizetype m_nRest;  // the pane that takes what the others leave
};

// True while a report preview is shown (the report previews are print
// previews of the toolkit).
bool VorschauAktiv()
{
    for (QWidget* fenster : QApplication::topLevelWidgets()) {
        if (fenster->isVisible() && qobject_cast<QPrintPreviewDialog*>(fenster) != nullptr) return true;
    }
    return false;
}

// Keeps key presses away from every child frame while a report preview is
// shown. One filter on the application serves all frames.
class CVorschauTasten final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        const QEvent::Type typ = ereignis->type();
        if (typ != QEvent::KeyPress && typ != QEvent::KeyRelease && typ != QEvent::ShortcutOverride) return false;
        if (!objekt->isWidgetType()) return false;
        for (const QWidget* w = static_cast<QWidget*>(objekt); w != nullptr; w = w->parentWidget()) {
            if (qobject_cast<const CHorixMDIChildWnd*>(w) != nullptr) return VorschauAktiv();
        }
        return false;
    }
};

void VorschauTastenFiltern()
{
    static QObject* filter = nullptr;
    if (filter != nullptr || QApplication::instance() == nullptr) return;
    filter = new CVorschauTasten(QApplication::instance());  // owned by the application
    QApplication::instance()->installEventFilter(filter);
}

// The placement of every frame into its descriptor and the active frame's
// descriptor as the header's start window, right before a save writes.
void FensterAbgleich()
{
    if (QApplication::instance() == nullptr) return;  // no windows: the file's values stay
    CKopfWerte& kopf = TheKopfWerte();
    kopf.m_nStartFensterTyp = 0;
    kopf.m_cStartFensterArt = ' ';
    kopf.m_strStartFensterName.clear();
    for (QWidget* oben : QApplication::topLevelWidgets()) {
        QList<QMdiArea*> bereiche = oben->findChildren<QMdiArea*>();
        if (auto* selbst = qobject_cast<QMdiArea*>(oben)) bereiche.prepend(selbst);
        for (QMdiArea* bereich : bereiche) {
            for (QMdiSubWindow* unter : bereich->subWindowList()) {
                if (auto* rahmen = qobject_cast<CHorixMDIChildWnd*>(unter)) rahmen->SaveFensterPos();
            }
            const auto* aktiv = qobject_cast<CHorixMDIChildWnd*>(bereich->currentSubWindow());
            if (aktiv == nullptr || aktiv->GetFenster() == nullptr || kopf.m_nStartFensterTyp != 0) continue;
            const CFenster& fenster = *aktiv->GetFenster();
            kopf.m_nStartFensterTyp = fenster.m_nTyp;
            kopf.m_cStartFensterArt = fenster.m_cArt;
            if (fenster.m_cArt != ' ') kopf.m_strStartFensterName = fenster.m_strName;
        }
    }
}

}  // namespace

CHorixMDIChildWnd::CHorixMDIChildWnd(CHDoc& doc, const CHorixDocTemplate& vorlage, QWidget* parent)
    : QMdiSubWindow(parent), m_Doc(doc), m_Vorlage(vorlage)
{
    setAttribute(Qt::WA_DeleteOnClose);
    VorschauTastenFiltern();
    SetFensterAbgleich(FensterAbgleich);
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

void CHorixMDIChildWnd::SetToolbarAktualisieren(std::function<void()> fn)
{
    TheDienste().SetFn<CToolbarAktualisierenHaken>(std::move(fn));
}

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
    // The descriptor outlives the frame; it keeps the placement the frame
    // had last.
    SaveFensterPos();
    QMdiSubWindow::closeEvent(event);
    daten.m_bFensterSchliessen = vorher;
    if (event->isAccepted()) {
        for (CHView* ansicht : findChildren<CHView*>()) ansicht->Abmelden();
    }
}

void CHorixMDIChildWnd::PreCreateWindow(CFenster* fenster)
{
    m_pFenster = nullptr;  // bound once the frame stands at its place
    if (fenster == nullptr) return;
    CFensterErzeugung erzeugung{parentWidget() != nullptr};
    const bool hatGroesse = fenster->m_nBreite > 0 && fenster->m_nHoehe > 0;
    CFenster::SetCreateStruct(fenster, erzeugung);
    // A descriptor that never had a size leaves the frame to the area's
    // choice.
    if (erzeugung.m_bHatParent && hatGroesse) SetNormalLage(QRect(erzeugung.x, erzeugung.y, erzeugung.cx, erzeugung.cy));
    m_pFenster = fenster;
    fenster->m_nFlags = static_cast<std::uint8_t>(fenster->m_nFlags & ~CFenster::kAktiv);
    if (!m_Doc.IsOeffnend() && !TheFensterFenGru().m_bRestoring) {
        fenster->m_nFlags = static_cast<std::uint8_t>(fenster->m_nFlags & ~CFenster::kMinimiert);
        fenster->m_nMinX = -1;
        fenster->m_nMinY = -1;
    }
}

void CHorixMDIChildWnd::SetNormalLage(const QRect& lage)
{
    if (!isMaximized()) {
        setGeometry(lage);
        return;
    }
    // A maximised frame's geometry is the area's; the placement it returns
    // to is the one it had before it was maximised.
    showNormal();
    setGeometry(lage);
    showMaximized();
}

void CHorixMDIChildWnd::RestoreMinimized()
{
    if (m_pFenster == nullptr || (m_pFenster->m_nFlags & CFenster::kMinimiert) == 0) return;
    const QPoint platz(m_pFenster->m_nMinX, m_pFenster->m_nMinY);
    showMinimized();
    if (platz != QPoint(-1, -1)) {
        move(platz);
        lower();
    }
}

void CHorixMDIChildWnd::SaveFensterPos()
{
    if (m_pFenster == nullptr || HDocUmgebung().IsInfoModus()) return;
    CFenster& fenster = *m_pFenster;
    if (isMinimized()) {
        fenster.m_nFlags |= CFenster::kMinimiert;
        fenster.m_nMinX = x();
        fenster.m_nMinY = y();
    } else {
        fenster.m_nFlags = static_cast<std::uint8_t>(fenster.m_nFlags & ~CFenster::kMinimiert);
        // A maximised frame keeps the normal rectangle it had before.
        if (!isMaximized()) {
            fenster.m_nX = x();
            fenster.m_nY = y();
            fenster.m_nBreite = width();
            fenster.m_nHoehe = height();
        }
    }
    // A minimised or hidden frame's panes have no size of their own: the
    // descriptor keeps the sizes they had.
    if (m_pSplitter != nullptr && m_pSplitter->count() > 0 && !isMinimized() && m_pSplitter->isVisible()) {
        fenster.m_aPane = PaneGroessen();
    }
}

int CHorixMDIChildWnd::OnLayoutHint(std::uint32_t hint)
{
    if ((hint & kHintFensterZu) != 0) {
        if (m_pFenster != nullptr && (m_nFlags & kCloseIgnorieren) == 0) m_pFenster->m_nFlags |= CFenster::kOffen;
        SaveFensterPos();
    }
    return 0;
}

void CHorixMDIChildWnd::OnWindowPosChanged(bool nurBewegt)
{
    if (m_pFenster == nullptr || m_Doc.IsOeffnend()) return;
    CFenster& fenster = *m_pFenster;
    if (!isMinimized()) {
        SaveFensterPos();
        return;
    }
    // A minimised frame moved by the user keeps its new place; one that
    // was just minimised goes to the place it had before.
    if (nurBewegt && (fenster.m_nFlags & CFenster::kMinimiert) != 0) {
        fenster.m_nMinX = x();
        fenster.m_nMinY = y();
        return;
    }
    fenster.m_nFlags |= CFenster::kMinimiert;
    const QPoint platz(fenster.m_nMinX, fenster.m_nMinY);
    if (platz == QPoint(-1, -1)) {
        fenster.m_nMinX = x();
        fenster.m_nMinY = y();
    } else if (platz != pos()) {
        move(platz);
        lower();
    }
}

void CHorixMDIChildWnd::moveEvent(QMoveEvent* event)
{
    QMdiSubWindow::moveEvent(event);
    OnWindowPosChanged(true);
}

void CHorixMDIChildWnd::resizeEvent(QResizeEvent* event)
{
    QMdiSubWindow::resizeEvent(event);
    OnWindowPosChanged(false);
}

void CHorixMDIChildWnd::showEvent(QShowEvent* event)
{
    QMdiSubWindow::showEvent(event);
    // The opening code builds the client after the area showed the frame.
    QMetaObject::invokeMethod(this, &CHorixMDIChildWnd::MindestGroesse, Qt::QueuedConnection);
}

void CHorixMDIChildWnd::MindestGroesse()
{
    if (isMaximized() || isMinimized() || widget() == nullptr) return;
    QSize ziel = size().expandedTo(minimumSizeHint());
    // As large as the content likes to be (a grid every column and its
    // first rows, a timetable its normal form). The frame grows by what the
    // panes lack of their size hints; a pane of fixed size gets its share
    // of the growth, the pane that takes the rest what is left over.
    if (m_bWaechstMitInhalt) ziel = ziel.expandedTo(sizeHint());
    const QSplitter* teiler = m_bWaechstMitInhalt ? GetSplitter() : nullptr;
    if (teiler != nullptr && !teiler->isVisible()) teiler = nullptr;
    const bool senkrecht = teiler != nullptr && teiler->orientation() == Qt::Vertical;
    const auto laenge = [senkrecht](const QSize& groesse) { return senkrecht ? groesse.height() : groesse.width(); };
    std::vector<std::pair<int, int>> festeFehlen;  // fixed pane, pixels it lacks
    if (teiler != nullptr) {
        int fehlt = 0;
        for (int i = 0; i < teiler->count(); ++i) {
            const QWidget* pane = teiler->widget(i);
            if (pane == nullptr || !pane->isVisible()) continue;
            const int luecke = std::max(0, laenge(pane->sizeHint()) - laenge(pane->size()));
            fehlt += luecke;
            const QSizePolicy politik = pane->sizePolicy();
            if (luecke > 0 && (senkrecht ? politik.verticalStretch() : politik.horizontalStretch()) == 0)
                festeFehlen.emplace_back(i, luecke);
        }
        if (senkrecht) {
            ziel.setHeight(std::max(ziel.height(), height() + fehlt));
        } else {
            ziel.setWidth(std::max(ziel.width(), width() + fehlt));
        }
    }
    // The area's room bounds the growth; the frame never shrinks here.
    if (const QMdiArea* bereich = mdiArea()) ziel = ziel.boundedTo(bereich->viewport()->size().expandedTo(size()));
    int zuwachs = teiler != nullptr ? laenge(ziel) - laenge(size()) : 0;
    for (const auto& [pane, luecke] : festeFehlen) {
        const int teil = std::min(luecke, zuwachs);
        if (teil <= 0) break;
        SetPaneGroesse(pane, laenge(teiler->widget(pane)->size()) + teil);
        zuwachs -= teil;
    }
    if (ziel != size()) resize(ziel);
}

void CHorixMDIChildWnd::changeEvent(QEvent* event)
{
    QMdiSubWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) OnWindowPosChanged(false);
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
    connect(m_pToolBar, &CToolBarEx::BefehlGewaehlt, this, [this](int befehl) { OnLeistenBefehl(befehl); });
    QMainWindow& innen = Innenfenster();
    innen.addToolBar(Qt::TopToolBarArea, leiste.release());  // the inner window owns it
    const std::string zustand = datei.GetString(key, "State");
    if (!zustand.empty()) innen.restoreState(QByteArray::fromBase64(QByteArray::fromStdString(zustand)));
    m_nFlags = static_cast<std::uint8_t>(m_nFlags & ~kOhneToolbar);
    return 1;
}

void CHorixMDIChildWnd::ToolbarZustandSpeichern() const
{
    // A bar without a state name keeps nothing.
    if (m_pToolBar == nullptr || m_pInnen == nullptr || m_pToolBar->Basis().GetStateKey().empty()) return;
    const CIniDatei datei = ToolbarDatei();
    m_pToolBar->SaveState(datei);
    datei.WriteString(m_pToolBar->Basis().GetStateKey(), "State", m_pInnen->saveState().toBase64().toStdString());
}

bool CHorixMDIChildWnd::CreateSplitter(std::vector<std::unique_ptr<QWidget>> panes, bool zeilen, int restPane)
{
    if (panes.empty()) return false;
    // The client the splitter replaces (the template's view) is taken off
    // the frame first and goes unless it is one of the panes; a view that
    // goes takes itself off its document.
    std::unique_ptr<QWidget> ersetzt;
    if (QWidget* client = m_pInnen != nullptr ? m_pInnen->centralWidget() : widget()) {
        if (m_pInnen != nullptr) {
            m_pInnen->takeCentralWidget();
        } else {
            setWidget(nullptr);
        }
        const bool istPane = std::any_of(panes.begin(), panes.end(), [client](const auto& p) { return p.get() == client; });
        if (!istPane) ersetzt.reset(client);
    }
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
    const int rest = restPane >= 0 && restPane < splitter->count() ? restPane : splitter->count() - 1;
    for (int i = 0; i < splitter->count(); ++i) splitter->setStretchFactor(i, i == rest ? 1 : 0);
    auto* start = new CPaneStart(*splitter, std::move(groessen), rest);  // owned by the splitter
    m_pPaneStart = start;
    connect(splitter.get(), &QSplitter::splitterMoved, start, &QObject::deleteLater);
    if (zeilen) m_nFlags |= kPanesInZeilen;
    else m_nFlags = static_cast<std::uint8_t>(m_nFlags & ~kPanesInZeilen);
    m_pSplitter = splitter.get();
    if (m_pInnen != nullptr) m_pInnen->setCentralWidget(splitter.release());
    else setWidget(splitter.release());  // the frame owns it
    if (QLayout* rahmenLayout = layout()) rahmenLayout->invalidate();
    // A frame already shown gets its panes after its own grow step ran.
    if (isVisible()) QMetaObject::invokeMethod(this, &CHorixMDIChildWnd::MindestGroesse, Qt::QueuedConnection);
    return true;
}

void CHorixMDIChildWnd::SetPaneGroesse(int pane, int pixel)
{
    if (m_pSplitter == nullptr || pane < 0 || pane >= m_pSplitter->count()) return;
    QList<int> groessen = m_pSplitter->sizes();
    int rest = 0;
    for (int i = 0; i < m_pSplitter->count(); ++i) {
        const QSizePolicy politik = m_pSplitter->widget(i)->sizePolicy();
        const int dehnung = m_pSplitter->orientation() == Qt::Vertical ? politik.verticalStretch() : politik.horizontalStretch();
        if (dehnung > 0) rest = i;
    }
    if (pane == rest) return;
    pixel = std::max(pixel, 0);
    groessen[rest] = std::max(0, groessen[rest] - (pixel - groessen[pane]));
    groessen[pane] = pixel;
    m_pSplitter->setSizes(groessen);
    if (m_pPaneStart) static_cast<CPaneStart*>(m_pPaneStart.data())->Setzen(pane, pixel);
}

void SplitterStartGroessen(QSplitter& splitter, const std::vector<int>& groessen, int rest)
{
    if (rest < 0 || rest >= splitter.count()) rest = splitter.count() - 1;
    for (int i = 0; i < splitter.count(); ++i) splitter.setStretchFactor(i, i == rest ? 1 : 0);
    auto* start = new CPaneStart(splitter, QList<int>(groessen.begin(), groessen.end()), rest);  // owned by the splitter
    QObject::connect(&splitter, &QSplitter::splitterMoved, start, &QObject::deleteLater);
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

void CHorixMDIChildWnd::SetLeistenBefehl(LeistenBefehlFn fn) { TheDienste().SetFn<CLeistenBefehlHaken>(std::move(fn)); }

void CHorixMDIChildWnd::NachVorne()
{
    if (isMinimized()) showNormal();
    raise();
    setFocus();
}

void CHorixMDIChildWnd::OnLeistenBefehl(int befehl)
{
    if (m_eLeiste == ELeiste::Selbst) {
        BefehlAusfuehren(befehl);
        return;
    }
    if (m_eLeiste == ELeiste::SelbstSonstHauptfenster && BefehlAusfuehren(befehl)) return;
    if (const LeistenBefehlFn weg = TheDienste().GetFn<CLeistenBefehlHaken>()) {
        weg(*this, befehl);
    } else {
        BefehlAusfuehren(befehl);
    }
}

bool CHorixMDIChildWnd::BefehlAusfuehren(int id)
{
    if (id == kNaechsterPane || id == kVorherigerPane) {
        PaneWechseln(id == kNaechsterPane ? 1 : -1);
        return true;
    }
    return false;
}

std::optional<bool> CHorixMDIChildWnd::BefehlFrei(int id) const
{
    constexpr int kDrucken = befehl::kDrucken;
    if (id == kDrucken && HDocUmgebung().IsInfoModus()) return false;
    return std::nullopt;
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

void CHView::OnUpdate(IHDocAnsicht* /*sender*/, std::uint32_t hint, void* /*objekt*/)
{
    if (m_pRahmen != nullptr) m_pRahmen->OnLayoutHint(hint);
    update();
}

void CHView::paintEvent(QPaintEvent* event)
{
    if (m_pDoc != nullptr) m_pDoc->UpdateTitel();
    QWidget::paintEvent(event);
}
