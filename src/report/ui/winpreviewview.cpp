#include "report/ui/winpreviewview.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QVBoxLayout>

#include <algorithm>

#include "base/seitenlayout.h"
#include "base/ui/schriftqt.h"
#include "report/bericht.h"
#include "report/liste.h"
#include "report/listendruck_schritte.h"
#include "report/ui/druckgeraet.h"
#include "report/ui/qtzeichenflaeche.h"

namespace {

bool VorschauOhneDruck(const CListe& liste) { return liste.m_nHtmlModus != 0 || liste.m_bKeinDruck; }

}  // namespace

CWinPreviewView::CWinPreviewView(QWidget* parent)
    : QWidget(parent),
      m_Messbild(Messbild()),
      m_MessMaler(&m_Messbild),
      m_pMessFlaeche(std::make_unique<CQtZeichenflaeche>(m_MessMaler)),
      m_strPdfDatei(QStringLiteral("horix.pdf"))
{
    m_pVorschauDrucker = NeuerDrucker(m_strPdfDatei);
    m_pVorschau = new QPrintPreviewWidget(m_pVorschauDrucker.get(), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pVorschau);
    // The view previews itself: the preview's pages are the view's.
    connect(m_pVorschau, &QPrintPreviewWidget::paintRequested, this, &CWinPreviewView::OnDraw);
}

CWinPreviewView::~CWinPreviewView()
{
    // The preview goes before the printer it shows.
    delete m_pVorschau;
    m_pVorschau = nullptr;
    if (!m_pBericht) return;
    // The end of the printout runs in the report's own state; what was
    // current before comes back, unless it was this report.
    CListenZustand vorher = CListenZustand::Nehmen();
    if (m_bBegonnen) m_Zustand.Einsetzen();
    EndPrinting(*m_pBericht, m_pMessFlaeche.get());
    if (vorher.aktuell.pListe == m_pBericht.get()) vorher.aktuell = CListeAktuell{};
    vorher.Einsetzen();
    m_pBericht.reset();
}

void CWinPreviewView::SetBericht(std::unique_ptr<CListe> bericht) { m_pBericht = std::move(bericht); }

bool CWinPreviewView::OnPreparePrinting()
{
    if (!m_pBericht) return false;
    OnPrepareDC(*m_pVorschauDrucker);
    m_nSeiten = PreparePrinting(*m_pBericht, *m_pMessFlaeche, GeraetMasse(*m_pVorschauDrucker));
    m_pBericht->m_nStatus |= liste::kListeDruckLaeuft;
    return !VorschauOhneDruck(*m_pBericht);
}

void CWinPreviewView::OnInitialUpdate()
{
    if (!m_pBericht || VorschauOhneDruck(*m_pBericht)) return;
    BeginPrinting(*m_pBericht, *m_pMessFlaeche, nullptr);
    m_Zustand = CListenZustand::Nehmen();
    m_bBegonnen = true;
    m_nSeiten = PreparePrinting(*m_pBericht, *m_pMessFlaeche, GeraetMasse(*m_pVorschauDrucker));
    m_pVorschau->updatePreview();
}

void CWinPreviewView::OnPrepareDC(QPrinter& /*drucker*/) {}

void CWinPreviewView::OnPrint(CZeichenflaeche& flaeche, int seite) { PrintPage(*m_pBericht, flaeche, seite); }

void CWinPreviewView::OnDraw(QPrinter* drucker)
{
    if (m_bNichtZeichnen != 0) {
        m_bZeichnenVerlangt = 1;
        return;
    }
    if (!m_pBericht || !m_bBegonnen || drucker == nullptr) return;
    const CListenZustandRahmen rahmen(m_Zustand);
    OnPrepareDC(*drucker);
    QPainter maler;
    if (!maler.begin(drucker)) return;
    CQtZeichenflaeche flaeche(maler);
    for (int seite = 1; seite <= m_nSeiten; ++seite) {
        if (seite > 1) drucker->newPage();
        OnPrint(flaeche, seite);
    }
    maler.end();
    ++m_nZeichnungen;
}

void CWinPreviewView::FilePrint()
{
    m_bNichtZeichnen = 1;
    m_bZeichnenVerlangt = 0;
    Drucken();
    m_bNichtZeichnen = 0;
    if (m_bZeichnenVerlangt != 0) {
        m_bZeichnenVerlangt = 0;
        m_pVorschau->updatePreview();
    }
}

void CWinPreviewView::Drucken()
{
    if (!m_pBericht || !m_bBegonnen) return;
    const CListenZustandRahmen rahmen(m_Zustand);
    const std::unique_ptr<QPrinter> drucker = NeuerDrucker(m_strPdfDatei);
    OnPrepareDC(*drucker);
    int seiten = PreparePrinting(*m_pBericht, *m_pMessFlaeche, GeraetMasse(*drucker));
    m_pBericht->m_nStatus |= liste::kListeDruckLaeuft;
    if (VorschauOhneDruck(*m_pBericht)) return;
    int von = 1;
    int bis = seiten;
    const auto* bericht = dynamic_cast<const CBericht*>(m_pBericht.get());
    if (bericht == nullptr || bericht->GetDirekt() == 0) {
        QPrintDialog dialog(drucker.get(), window());
        if (seiten > 0) dialog.setMinMax(1, seiten);
        if (dialog.exec() != QDialog::Accepted) {
            m_nSeiten = PreparePrinting(*m_pBericht, *m_pMessFlaeche, GeraetMasse(*m_pVorschauDrucker));
            return;
        }
        if (drucker->printRange() == QPrinter::PageRange) {
            von = drucker->fromPage();
            bis = drucker->toPage();
        }
        // The paper chosen there is the one the pages are laid out for.
        seiten = PreparePrinting(*m_pBericht, *m_pMessFlaeche, GeraetMasse(*drucker));
        bis = std::min(bis, seiten);
    }
    QPainter maler;
    if (maler.begin(drucker.get())) {
        CQtZeichenflaeche flaeche(maler);
        for (int seite = von; seite <= bis; ++seite) {
            OnPrepareDC(*drucker);
            if (seite > von) drucker->newPage();
            OnPrint(flaeche, seite);
        }
        maler.end();
    }
    // The preview goes on with its own pages.
    m_nSeiten = PreparePrinting(*m_pBericht, *m_pMessFlaeche, GeraetMasse(*m_pVorschauDrucker));
}

bool CWinPreviewView::BefehlAusfuehren(int id)
{
    switch (id) {
    case kIdFilePrint:
    case kDrucken:
        FilePrint();
        return true;
    case kIdFilePrintPreview:
        return true;  // disabled in this window
    case kNaechsteSeite:
        m_pVorschau->setCurrentPage(m_pVorschau->currentPage() + 1);
        return true;
    case kVorigeSeite:
        m_pVorschau->setCurrentPage(m_pVorschau->currentPage() - 1);
        return true;
    case kVergroessern:
        m_pVorschau->zoomIn();
        return true;
    case kVerkleinern:
        m_pVorschau->zoomOut();
        return true;
    default:
        return false;
    }
}

std::optional<bool> CWinPreviewView::BefehlFrei(int id) const
{
    switch (id) {
    case kIdFilePrint:
    case kDrucken:
        return m_pBericht != nullptr && m_bBegonnen;
    case kIdFilePrintPreview:
        return OnUpdateFilePrintPreview();
    case kNaechsteSeite:
        return m_pVorschau->currentPage() < m_pVorschau->pageCount();
    case kVorigeSeite:
        return m_pVorschau->currentPage() > 1;
    case kVergroessern:
    case kVerkleinern:
        return m_pVorschau->pageCount() > 0;
    default:
        return std::nullopt;
    }
}

CStpListenForm::CStpListenForm(QWidget* parent) : CWinPreviewView(parent) {}

CStpListenForm::~CStpListenForm() = default;

void CStpListenForm::OnPrepareDC(QPrinter& drucker)
{
    const CListe* bericht = GetBericht();
    if (bericht == nullptr || bericht->m_pLayout == nullptr) return;
    if (SetOrientation(*bericht->m_pLayout, DruckerOrientierung(drucker))) {
        drucker.setPageOrientation(bericht->m_pLayout->IsQuerformat() ? QPageLayout::Landscape
                                                                      : QPageLayout::Portrait);
    }
}
