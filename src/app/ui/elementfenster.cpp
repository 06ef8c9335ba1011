#include "app/ui/elementfenster.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/ui/mainframe.h"
#include "base/happ.h"
#include "base/rechtecktext.h"
#include "base/texttabelle.h"
#include "base/ui/broadcast.h"
#include "base/ui/qttext.h"
#include "base/ziehinfo.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elementiter.h"

namespace {

constexpr int kElAnsichten = 3;
constexpr char kElAbschnitt[] = "ElementWin";
constexpr int kElStandardLinks = 200;
constexpr int kElStandardOben = 200;
constexpr int kElStandardRechts = 400;
constexpr int kElStandardUnten = 600;
constexpr std::uint32_t kElHilfe = 0x2103a;
constexpr int kElAktuellHinweis = 4;
constexpr int kElZiehNamen = 10;

struct SElTab {
    char art;
    int text;
    int zeile;
};

constexpr std::array<SElTab, 6> kElTabs{{
    {'L', 6021, 1}, {'K', 6020, 1}, {'R', 6022, 1}, {'F', 6023, 1}, {'T', 6019, 3}, {'G', 11062, 4},
}};

CElementWin*& ElFenster()
{
    static CElementWin* fenster = nullptr;
    return fenster;
}

int ElLies(const char* schluessel, int vorgabe)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingInt(kElAbschnitt, schluessel, vorgabe, kElAnsichten) : vorgabe;
}

void ElSchreiben(const char* schluessel, int wert)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingInt(kElAbschnitt, schluessel, wert, kElAnsichten);
}

// Sorts the data rows by one column with the code; no row stays selected.
void ElSortieren(CVSFlexGrid& g, int code, int spalte)
{
    if (g.GetRows() <= 1) return;
    g.SetRow(1);
    g.SetRowSel(1);
    g.SetCol(spalte);
    g.SetColSel(spalte);
    g.SetSort(code);
    for (int zeile = 1; zeile < g.GetRows(); ++zeile) g.SetIsSelected(zeile, false);
}

}  // namespace

// ---- CTabCtrlView ---------------------------------------------------------------

int CTabCtrlView::TabVonArt(char art)
{
    for (std::size_t i = 0; i < kElTabs.size(); ++i) {
        if (kElTabs[i].art == art) return static_cast<int>(i);
    }
    return 0;
}

char CTabCtrlView::ArtVonTab(int tab)
{
    return tab >= 0 && tab < static_cast<int>(kElTabs.size()) ? kElTabs[static_cast<std::size_t>(tab)].art : 'L';
}

CTabCtrlView::CTabCtrlView(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pTabs = new QTabBar(this);
    m_pTabs->setObjectName(QStringLiteral("4057"));
    m_pTabs->setShape(QTabBar::RoundedWest);
    m_pTabs->setExpanding(false);
    // The tabs show only a picture; the kind's name is the tool tip.
    for (const SElTab& tab : kElTabs) {
        const int index = m_pTabs->addTab(QString());
        m_pTabs->setTabText(index, QString(QChar(tab.art)));
        m_pTabs->setTabToolTip(index, QtText(LinguaText(tab.text, tab.zeile)));
    }
    m_pGrid = new CVSFlexGridEx(this);
    m_pGrid->setObjectName(QStringLiteral("16523"));
    layout->addWidget(m_pTabs);
    layout->addWidget(m_pGrid, 1);

    CVSFlexGrid& g = *m_pGrid;
    g.SetEditable(0);
    g.SetCols(3);
    g.SetColHidden(0, true);
    g.SetRows(1);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetSelectionMode(grid::kAuswahlListe);
    g.SetAllowSelection(true);
    g.SetScrollBars(grid::kBalkenBeide);
    g.SetScrollTrack(true);
    g.SetTextMatrix(0, 1, LinguaText(1001, 2));
    g.SetTextMatrix(0, 2, LinguaText(1002, 2));
    g.SetExplorerBar(grid::kKopfSortieren | grid::kKopfSortMarke);
    g.SetAllowUserResizing(1);

    connect(m_pTabs, &QTabBar::currentChanged, this, [this](int tab) { ArtWaehlen(ArtVonTab(tab)); });
    connect(m_pGrid, &CVSFlexGrid::vorSortieren, this, [this](int, short& ordnung) {
        SortierenWeiter();
        ordnung = grid::kSortKeine;
    });
    // Dragging out: a press on a selected row keeps the selection; the drag
    // starts after a real movement and carries the selected elements.
    connect(m_pGrid, &CVSFlexGrid::vorMausDruck, this, [this](short taste, short shift, float x, float y, bool& abbrechen) {
        const int zeile = m_pGrid->GetMouseRow();
        if (zeile >= 1 && m_pGrid->GetIsSelected(zeile) && m_pGrid->OnMouseDownDrag(taste, shift, x, y)) abbrechen = true;
    });
    connect(m_pGrid, &CVSFlexGrid::mausBewegt, this, [this](short taste, short shift, float x, float y) {
        if (!m_pGrid->Erweiterung().IsDragPending()) return;
        CDragInfo* drag = StartDrag(m_cArt, this);
        for (const void* element : Ausgewaehlte()) drag->AddObject(element, static_cast<const CElement*>(element)->m_strName);
        m_pGrid->OnMouseMoveDrag(taste, shift, x, y);
        // The drag ended (or never began): the operation ends with it.
        if (!m_pGrid->Erweiterung().IsDragPending() && GetCurrentDrag() == drag) EndDrag();
    });
    connect(m_pGrid, &CVSFlexGrid::mausHoch, this, [this](short taste, short shift, float x, float y) {
        m_pGrid->OnMouseUpDrag(taste, shift, x, y);
    });
    connect(m_pGrid, &CVSFlexGrid::klick, this, [this] { Klick(); });
    connect(m_pGrid, &CVSFlexGrid::doppelklick, this, [this] { Uebergeben(false); });
    connect(m_pGrid, &CVSFlexGrid::tasteRunter, this, [this](short& taste, short shift) {
        if (taste == grid::kTasteEnter) {
            Uebergeben(true);
            return;
        }
        // Ctrl+A (Ctrl+E in a Spanish locale) selects every row.
        const short alle = QLocale::system().language() == QLocale::Spanish ? 'E' : 'A';
        if ((shift & grid::kStrg) != 0 && taste == alle) {
            for (int zeile = 1; zeile < m_pGrid->GetRows(); ++zeile) m_pGrid->SetIsSelected(zeile, true);
        }
    });
    Fill(m_cArt);
}

CTabCtrlView::~CTabCtrlView()
{
    // A drag that started here and did not end goes with the list.
    if (const CDragInfo* drag = GetCurrentDrag(); drag != nullptr && drag->GetSource() == this) EndDrag();
}

void CTabCtrlView::Fill(char art)
{
    CVSFlexGrid& g = *m_pGrid;
    g.SetRedraw(0);
    g.SetRows(1);
    CElementIter iter(art, -1, 0);
    int position = 0;
    for (CElement* element = iter.ErstesEl(); element != nullptr; element = iter.NaeEl()) {
        const int zeile = g.GetRows();
        g.SetRows(zeile + 1);
        g.SetTextMatrix(zeile, 0, std::to_string(++position));
        g.SetTextMatrix(zeile, 1, element->m_strName);
        g.SetTextMatrix(zeile, 2, element->m_strLangname);
        g.SetRowData(zeile, CGridWert(static_cast<const void*>(element)));
        if ((element->m_nFlags1 & CElement::kEigeneFarben) != 0) {
            g.SetCell(grid::Zelle::Vordergrund, zeile, 0, zeile, 2, CGridWert(static_cast<std::int32_t>(element->m_nVordergrund)));
            g.SetCell(grid::Zelle::Hintergrund, zeile, 0, zeile, 2, CGridWert(static_cast<std::int32_t>(element->m_nHintergrund)));
        }
    }
    const int zustand = m_aSort[static_cast<std::size_t>(TabVonArt(art))];
    ElSortieren(g, zustand, zustand == kSortListe ? 0 : 1);
    for (int zeile = 1; zeile < g.GetRows(); ++zeile) g.SetIsSelected(zeile, false);
    g.SetRedraw(1);
}

void CTabCtrlView::ArtWaehlen(char art)
{
    const int tab = TabVonArt(art);
    if (m_pTabs->currentIndex() != tab) {
        m_pTabs->setCurrentIndex(tab);  // comes back here through the signal
        return;
    }
    if (ArtVonTab(tab) == m_cArt) return;
    m_cArt = ArtVonTab(tab);
    Fill(m_cArt);
    if (QWidget* fenster = window(); fenster != nullptr && fenster != this) {
        const SElTab& eintrag = kElTabs[static_cast<std::size_t>(tab)];
        fenster->setWindowTitle(QtText(LinguaText(eintrag.text, eintrag.zeile)));
    }
}

void CTabCtrlView::SortierenWeiter()
{
    int& zustand = m_aSort[static_cast<std::size_t>(TabVonArt(m_cArt))];
    zustand = zustand == kSortAuf ? kSortAb : zustand == kSortAb ? kSortListe : kSortAuf;
    ElSortieren(*m_pGrid, zustand, zustand == kSortListe ? 0 : 1);
}

std::vector<const void*> CTabCtrlView::Ausgewaehlte() const
{
    std::vector<const void*> elemente;
    for (int zeile = 1; zeile < m_pGrid->GetRows(); ++zeile) {
        if (m_pGrid->GetIsSelected(zeile)) elemente.push_back(m_pGrid->GetRowData(zeile).AlsZeiger());
    }
    return elemente;
}

std::string CTabCtrlView::ZiehText() const
{
    std::string text;
    const std::vector<const void*> elemente = Ausgewaehlte();
    for (std::size_t i = 0; i < elemente.size() && i < kElZiehNamen; ++i) {
        text += static_cast<const CElement*>(elemente[i])->m_strName;
        text += '\n';
    }
    if (elemente.size() > kElZiehNamen) text += "...";
    return text;
}

void CTabCtrlView::Klick()
{
    CDaten& daten = TheDaten();
    const int zeile = m_pGrid->GetRow();
    if (daten.m_bElroUpdate == 0 || zeile < 1) return;
    auto* element = const_cast<CElement*>(static_cast<const CElement*>(m_pGrid->GetRowData(zeile).AlsZeiger()));
    if (element == nullptr || daten.GetAktElement(m_cArt) == element) return;
    daten.SetAktElement(element);
    daten.UpdateAllViews(kElAktuellHinweis);
}

void CTabCtrlView::Uebergeben(bool enter)
{
    CDragInfo* drag = StartDrag(m_cArt, this);
    for (const void* element : Ausgewaehlte()) {
        if (element != nullptr) drag->AddObject(element, static_cast<const CElement*>(element)->m_strName);
    }
    const CHApp* app = CHApp::Get();
    CMainFrame* haupt = app != nullptr ? app->m_pMainFrame : nullptr;
    if (enter && haupt != nullptr) haupt->activateWindow();
    QMdiSubWindow* aktiv = haupt != nullptr ? haupt->MdiArea()->activeSubWindow() : nullptr;
    if (TheDaten().m_bDoppelklick == 0 || aktiv == nullptr) {
        if (haupt != nullptr) haupt->activateWindow();
        return;
    }
    CElementeEvent ereignis(drag);
    QCoreApplication::sendEvent(aktiv, &ereignis);
    for (QWidget* kind : aktiv->findChildren<QWidget*>()) {
        CElementeEvent weiter(drag);
        QCoreApplication::sendEvent(kind, &weiter);
    }
}

// ---- CElementWin ---------------------------------------------------------------

CElementWin::CElementWin(QWidget* owner) : QWidget(owner, Qt::Tool)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Elemente"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* kopf = new QHBoxLayout();
    kopf->addStretch(1);
    m_pKnopf = new QToolButton(this);
    m_pKnopf->setObjectName(QString::number(kKnopfBefehl));
    m_pKnopf->setAutoRaise(true);
    m_pKnopf->setArrowType(Qt::UpArrow);
    kopf->addWidget(m_pKnopf);
    layout->addLayout(kopf);
    m_pAnsicht = new CTabCtrlView(this);
    layout->addWidget(m_pAnsicht, 1);
    setWindowTitle(QtText(LinguaText(6021, 1)));
    connect(m_pKnopf, &QToolButton::clicked, this, [this] { ZuklappenUmschalten(); });
    ElFenster() = this;
    if (ElLies("Expanded", 1) != 1) ZuklappenUmschalten();
}

CElementWin::~CElementWin()
{
    ElSchreiben("Expanded", m_bAufgeklappt ? 1 : 0);
    if (const CHApp* app = CHApp::Get()) {
        app->WriteSettingString(kElAbschnitt, "WinSize", RectText(GespeichertesRechteck()), kElAnsichten);
    }
    if (ElFenster() == this) ElFenster() = nullptr;
}

CRect CElementWin::GespeichertesRechteck() const
{
    const QRect r = geometry();
    const int hoehe = m_bAufgeklappt ? r.height() : m_nAufgeklappteHoehe;
    return CRect{r.left(), r.top(), r.left() + r.width(), r.top() + hoehe};
}

void CElementWin::ZuklappenUmschalten()
{
    if (m_bAufgeklappt) {
        m_nAufgeklappteHoehe = height();
        m_bAufgeklappt = false;
        m_pAnsicht->hide();
        m_pKnopf->setArrowType(Qt::DownArrow);
        setFixedHeight(m_pKnopf->sizeHint().height());
    } else {
        m_bAufgeklappt = true;
        m_pKnopf->setArrowType(Qt::UpArrow);
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
        m_pAnsicht->show();
        resize(width(), m_nAufgeklappteHoehe);
    }
}

void CElementWin::ArtZeigen(char art)
{
    if (art == 0) art = m_cMerkArt != 0 ? m_cMerkArt : 'L';
    m_cMerkArt = art;
    m_pAnsicht->ArtWaehlen(art);
}

bool CElementWin::event(QEvent* ereignis)
{
    if (CFensterNachricht* nachricht = CFensterNachricht::Als(ereignis, CDaten::kArtZeigenNachricht)) {
        ArtZeigen(static_cast<char>(nachricht->WParam()));
        return true;
    }
    return QWidget::event(ereignis);
}

void CElementWin::closeEvent(QCloseEvent* event)
{
    ElSchreiben("Visible", 0);
    QWidget::closeEvent(event);
}

// ---- Opening -------------------------------------------------------------------

CRect ElementFensterRechteck(const std::string& winSize, bool strg, int arbeitsBreite, int arbeitsHoehe)
{
    CRect rect{kElStandardLinks, kElStandardOben, kElStandardRechts, kElStandardUnten};
    if (!strg) RectFromText(winSize, rect);
    if (rect.left < 0 || rect.left > arbeitsBreite) rect.left = kElStandardLinks;
    if (rect.top < 0 || rect.top > arbeitsHoehe) rect.top = kElStandardOben;
    return rect;
}

CElementWin* GetElementWin() { return ElFenster(); }

CElementWin* ShowElementWin(int show, bool strg)
{
    CElementWin* fenster = ElFenster();
    if (show == 0) {
        if (fenster != nullptr) delete fenster;
        return nullptr;
    }
    if (fenster != nullptr) {
        fenster->raise();
        return fenster;
    }
    const CHApp* app = CHApp::Get();
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    const QRect arbeit = bildschirm != nullptr ? bildschirm->availableGeometry() : QRect(0, 0, 1024, 768);
    const std::string gespeichert = app != nullptr ? app->GetSettingString(kElAbschnitt, "WinSize", "", kElAnsichten) : "";
    const CRect r = ElementFensterRechteck(gespeichert, strg, arbeit.width(), arbeit.height());
    fenster = new CElementWin(app != nullptr ? app->m_pMainFrame : nullptr);
    fenster->setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
    // Collapsed at creation: the stored height is the expanded one.
    if (!fenster->IsAufgeklappt()) fenster->SetAufgeklappteHoehe(r.bottom - r.top);
    fenster->show();
    ElSchreiben("Visible", 1);
    TheDaten().m_nHilfeKontext = static_cast<std::int32_t>(kElHilfe);
    return fenster;
}
