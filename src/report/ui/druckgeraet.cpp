#include "report/ui/druckgeraet.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

#include "base/ui/schriftqt.h"
#include "report/ui/druckereinrichtung.h"
#include "report/bericht.h"
#include "report/listehtml.h"
#include "report/listendruck_schritte.h"
#include "report/ui/qtzeichenflaeche.h"

namespace {

QPageLayout::Orientation QtOrientierung(const CSeitenLayout& layout)
{
    return layout.IsQuerformat() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

}  // namespace

int DruckerOrientierung(const QPrinter& drucker)
{
    return drucker.pageLayout().orientation() == QPageLayout::Landscape ? CSeitenLayout::kQuerformat
                                                                         : CSeitenLayout::kHochformat;
}

std::unique_ptr<QPrinter> NeuerDrucker(const QString& pdfDatei)
{
    auto drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (QPrinterInfo::defaultPrinter().isNull()) {
        drucker->setOutputFormat(QPrinter::PdfFormat);
        drucker->setOutputFileName(pdfDatei);
    }
    DruckerEinrichtungAnwenden(*drucker);
    return drucker;
}

std::unique_ptr<QPrinter> MessDrucker()
{
    auto drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
    drucker->setOutputFormat(QPrinter::PdfFormat);
    DruckerEinrichtungSeite(*drucker);
    return drucker;
}

CGeraetMasse GeraetMasse(const QPrinter& drucker)
{
    const QPageLayout layout = drucker.pageLayout();
    const QRectF mm = layout.paintRect(QPageLayout::Millimeter);
    const QRect pixel = layout.paintRectPixels(drucker.resolution());
    CGeraetMasse masse;
    masse.breiteMm = static_cast<int>(std::lround(mm.width()));
    masse.hoeheMm = static_cast<int>(std::lround(mm.height()));
    masse.breitePx = pixel.width();
    masse.hoehePx = pixel.height();
    masse.orientierung = DruckerOrientierung(drucker);
    return masse;
}

CDruckGeraet::CDruckGeraet(QPrinter& drucker, const BerichtZeichnerFabrik& fabrik, QWidget* dialogEltern)
    : m_Drucker(drucker),
      m_pDialogEltern(dialogEltern),
      m_Messbild(Messbild()),
      m_MessMaler(&m_Messbild),
      m_pMessFlaeche(std::make_unique<CQtZeichenflaeche>(m_MessMaler)),
      m_Flaeche(*m_pMessFlaeche),
      m_Masse(GeraetMasse(drucker))
{
    if (fabrik) m_pZeichner = fabrik(m_Flaeche, m_Masse);
}

CDruckGeraet::~CDruckGeraet()
{
    if (m_Maler.isActive()) m_Maler.end();
}

void CDruckGeraet::Ausrichten(CBericht& bericht)
{
    // The printer takes the layout's orientation; while a painter is active
    // the change holds from the next sheet on.
    if (SetOrientation(bericht.Layout(), DruckerOrientierung(m_Drucker)))
        m_Drucker.setPageOrientation(QtOrientierung(bericht.Layout()));
    if (!m_Maler.isActive()) m_Masse = GeraetMasse(m_Drucker);
}

void CDruckGeraet::HtmlSchreiben(CBericht& bericht)
{
    if (m_pZeichner) {
        m_pZeichner->HtmlSchreiben(bericht);
        return;
    }
    WriteListeHtml(bericht);
    EndListeHtml(bericht);
}

void CDruckGeraet::Vorbereiten(CBericht& bericht)
{
    Ausrichten(bericht);
    m_Flaeche.SetZiel(*m_pMessFlaeche);
    if (m_pZeichner) m_pZeichner->Vorbereiten(bericht);
}

bool CDruckGeraet::Dialog(CBericht& bericht, bool direkt)
{
    m_nVon = 1;
    m_nBis = 0;
    if (!direkt) {
        QPrintDialog dialog(&m_Drucker, m_pDialogEltern);
        const int seiten = m_pZeichner ? m_pZeichner->SeitenZahl(bericht) : 0;
        if (seiten > 0) dialog.setMinMax(1, seiten);
        if (dialog.exec() != QDialog::Accepted) return false;
        if (m_Drucker.printRange() == QPrinter::PageRange) {
            m_nVon = m_Drucker.fromPage();
            m_nBis = m_Drucker.toPage();
        }
        // The dialog started from the layout's orientation: one chosen there
        // becomes the layout's, and the paper chosen gives the measures the
        // print paginates against.
        bericht.Layout().SetOrientierung(DruckerOrientierung(m_Drucker));
        m_Masse = GeraetMasse(m_Drucker);
    }
    if (m_pZeichner) return m_pZeichner->Dialog(bericht, true);
    return true;
}

void CDruckGeraet::Beginnen(CBericht& bericht)
{
    Ausrichten(bericht);
    if (!m_Maler.begin(&m_Drucker)) return;
    m_bBlattBegonnen = false;
    m_pDruckFlaeche = std::make_unique<CQtZeichenflaeche>(m_Maler);
    m_Flaeche.SetZiel(*m_pDruckFlaeche);
    if (m_pZeichner) m_pZeichner->Beginnen(bericht);
}

int CDruckGeraet::SeitenZahl(const CBericht& bericht) const
{
    if (!m_Maler.isActive() || !m_pZeichner) return 0;
    return m_pZeichner->SeitenZahl(bericht);
}

void CDruckGeraet::Seite(CBericht& bericht, int seite)
{
    if (!m_Maler.isActive() || seite < m_nVon || (m_nBis > 0 && seite > m_nBis)) return;
    // Every page is printed in the layout's orientation.
    Ausrichten(bericht);
    if (m_bBlattBegonnen) m_Drucker.newPage();
    m_bBlattBegonnen = true;
    if (m_pZeichner) m_pZeichner->Seite(bericht, seite);
}

void CDruckGeraet::Beenden(CBericht& bericht)
{
    if (m_pZeichner) m_pZeichner->Beenden(bericht);
    m_Flaeche.SetZiel(*m_pMessFlaeche);
    if (m_Maler.isActive()) m_Maler.end();
    m_pDruckFlaeche.reset();
}
