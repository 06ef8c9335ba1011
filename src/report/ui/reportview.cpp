#include "report/ui/reportview.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QPointer>
#include <QPrinter>

#include <optional>

#include "base/meldung.h"
#include "base/winstil.h"
#include "report/bericht.h"
#include "report/berichtgeraet.h"
#include "report/ui/vorschau.h"

namespace {
// The framework's own message when a preview cannot start (its text 61705,
// not a line of the program's text table, where 61705 is another text).
constexpr std::string_view kBefehlFehlgeschlagen = "Command failed.";
}  // namespace

CReportView::CReportView(QWidget* parent)
    : CListeView(parent),
      m_Fabrik([](CZeichenflaeche& flaeche, const CGeraetMasse& masse) -> std::unique_ptr<IBerichtGeraet> {
          return std::make_unique<CBerichtGeraet>(flaeche, masse);
      }),
      m_strPdfDatei(QStringLiteral("horix.pdf"))
{
    // The close of the parent window is queued, as a posted close is.
    m_Ablauf.SetSchliessen([this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (QWidget* eltern = parentWidget()) eltern->close();
            },
            Qt::QueuedConnection);
    });
}

CReportView::~CReportView() = default;

CBericht* CReportView::SetBericht(std::unique_ptr<CBericht> bericht)
{
    return m_Ablauf.SetBericht(std::move(bericht));
}

std::unique_ptr<CBericht> CReportView::BerichtAbgeben() { return m_Ablauf.BerichtAbgeben(); }

void CReportView::BerichtAusgeben(QWidget* eltern, std::unique_ptr<CBericht> bericht, bool vorschau)
{
    CReportView sicht(eltern);
    sicht.hide();
    sicht.SetBericht(std::move(bericht));
    if (vorschau) {
        sicht.FilePrintPreview();
    } else {
        sicht.FilePrint();
    }
    sicht.SetBericht(nullptr);
}

void CReportView::Drucken(int modus)
{
    if (modus == 1)
        FilePrintPreview();
    else
        FilePrint();
}

void CReportView::FilePrint()
{
    if (GetBericht() != nullptr) {
        const std::unique_ptr<QPrinter> drucker = NeuerDrucker(m_strPdfDatei);
        CDruckGeraet geraet(*drucker, m_Fabrik, window());
        m_Ablauf.Ausfuehren(geraet, false);
    }
    m_Ablauf.DruckBeendet();
}

bool CReportView::PdfAusgeben(const QString& datei)
{
    bool gedruckt = false;
    if (GetBericht() != nullptr) {
        const std::unique_ptr<QPrinter> drucker = MessDrucker();
        drucker->setOutputFileName(datei);
        CDruckGeraet geraet(*drucker, m_Fabrik, window());
        gedruckt = m_Ablauf.Ausfuehren(geraet, false);
    }
    m_Ablauf.DruckBeendet();
    return gedruckt;
}

void CReportView::FilePrintPreview()
{
    CBericht* bericht = GetBericht();
    if (bericht == nullptr) return;
    const std::unique_ptr<QPrinter> drucker = NeuerDrucker(m_strPdfDatei);
    if (!drucker->isValid()) {
        ShowMeldungText(kBefehlFehlgeschlagen, MB_OK);
        return;
    }
    if (bericht->m_nHtmlModus != 0) {
        // The preparation writes the pages and starts no preview.
        CDruckGeraet geraet(*drucker, m_Fabrik, window());
        m_Ablauf.Ausfuehren(geraet, true);
        EndPreview();
        return;
    }
    bool drucken = false;
    {
        CPreviewReport vorschau(drucker.get(), window());
        // The orientation buttons of the preview change the layout's
        // orientation; every render sets the printer to the layout's.
        std::optional<int> gerendert;
        connect(&vorschau, &QPrintPreviewDialog::paintRequested, this, [this, &gerendert](QPrinter* vorschauDrucker) {
            CBericht* aktuell = GetBericht();
            if (aktuell == nullptr) return;
            if (gerendert && *gerendert != DruckerOrientierung(*vorschauDrucker))
                aktuell->Layout().SetOrientierung(DruckerOrientierung(*vorschauDrucker));
            CDruckGeraet geraet(*vorschauDrucker, m_Fabrik, window());
            m_Ablauf.Ausfuehren(geraet, true);
            gerendert = DruckerOrientierung(*vorschauDrucker);
        });
        emit VorschauGeoeffnet(&vorschau);
        vorschau.exec();
        drucken = vorschau.IsDruckGewaehlt();
    }
    // The print from the preview is noted before the preview ends, so that
    // an auto close waits for the print.
    if (drucken) m_Ablauf.DruckAusVorschauBeginnt();
    EndPreview();
    if (drucken) FilePrint();
}

void CReportView::EndPreview() { m_Ablauf.PreviewBeendet(); }

bool CReportView::BefehlAusfuehren(int id)
{
    switch (id) {
    case kIdFilePrint:
        FilePrint();
        return true;
    case kIdFilePrintPreview:
        FilePrintPreview();
        return true;
    default:
        return false;
    }
}

std::optional<bool> CReportView::BefehlFrei(int id) const
{
    if (id == kIdFilePrint || id == kIdFilePrintPreview) return true;
    return std::nullopt;
}

CReportChildFrame::CReportChildFrame(QWidget* parent) : QMdiSubWindow(parent), m_pView(new CReportView)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(m_pView);
}

bool CReportChildFrame::BefehlAusfuehren(int id) { return id == CReportView::kIdFilePrint; }

bool CReportChildFrame::event(QEvent* ereignis)
{
    if (ereignis->type() == kSchliessenMeldung) {
        close();
        return true;
    }
    return QMdiSubWindow::event(ereignis);
}

CReportChildFrame* OpenBerichtFenster(QWidget* hauptfenster)
{
    if (hauptfenster == nullptr) return nullptr;
    QList<QPointer<QWidget>> nachkommen;
    for (QWidget* kind : hauptfenster->findChildren<QWidget*>()) nachkommen.append(kind);
    for (const QPointer<QWidget>& kind : nachkommen) {
        if (kind.isNull()) continue;
        QEvent meldung(CReportChildFrame::kSchliessenMeldung);
        QCoreApplication::sendEvent(kind.data(), &meldung);
    }
    auto* bereich = hauptfenster->findChild<QMdiArea*>();
    if (bereich == nullptr) return nullptr;
    auto* rahmen = new CReportChildFrame;
    bereich->addSubWindow(rahmen);
    rahmen->showMinimized();
    return rahmen;
}
