// The print jobs of the timetable window: print, print directly, preview
// and the HTML copy. The core print class prepares the job; a hidden report
// view runs it on the printer or in the preview with the timetable's device.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <string>
#include <utility>

#include "model/elementptrliste.h"
#include "report/bericht.h"
#include "report/berichtgeraet.h"
#include "report/listehtml.h"
#include "report/stpkopietext.h"
#include "report/ui/qtzeichenflaeche.h"
#include "report/ui/reportview.h"
#include "report/ui/stpkopie.h"
#include "timetable/stp.h"
#include "timetable/stpdis.h"
#include "timetable/stpdiszeichnen.h"
#include "timetable/stpdruckgeraet.h"
#include "timetable/stpdruckwahl.h"
#include "timetable/stplayout.h"
#include "timetable/ui/stpdisview.h"
#include "timetable/ui/stpdruckdlg.h"
#include "timetable/ui/stpelementauswahldlg.h"

namespace {

// While a timetable is copied as HTML the output goes to memory and is
// collected here; everything else is asked of the services in force.
class CStpHtmlKopie final : public IListeHtmlDienste {
public:
    CStpHtmlKopie() : m_pVorher(SetListeHtmlDienste(this)) {}
    ~CStpHtmlKopie() override { SetListeHtmlDienste(m_pVorher); }
    CStpHtmlKopie(const CStpHtmlKopie&) = delete;
    CStpHtmlKopie& operator=(const CStpHtmlKopie&) = delete;

    std::optional<CHtmlZiel> GetZiel() override { return std::nullopt; }
    bool ImSpeicher() override { return true; }
    bool ZwischenablageKopie() override { return true; }
    void SpeicherAusgabe(const std::string& /*datei*/, std::string inhalt) override { m_strInhalt += inhalt; }
    int FussModus() override { return Vorher().FussModus(); }
    std::string FussZeile() override { return Vorher().FussZeile(); }

    [[nodiscard]] const std::string& Inhalt() const { return m_strInhalt; }

private:
    IListeHtmlDienste& Vorher() { return m_pVorher != nullptr ? *m_pVorher : m_Neutral; }

    IListeHtmlDienste* m_pVorher;
    IListeHtmlDienste m_Neutral;  // the footer's defaults when no services were in force
    std::string m_strInhalt;
};

}  // namespace

CReportView& CStpDisView::DruckSicht()
{
    if (m_pDruckSicht == nullptr) {
        m_pDruckSicht = new CReportView(this);
        m_pDruckSicht->hide();
        m_pDruckSicht->SetZeichnerFabrik(
            [this](CZeichenflaeche& flaeche, const CGeraetMasse& masse) -> std::unique_ptr<IBerichtGeraet> {
                if (m_pDis->DrucktSelbst()) return std::make_unique<CStpDruckGeraet>(*m_pDis, flaeche, masse);
                return std::make_unique<CBerichtGeraet>(flaeche, masse);
            });
    }
    return *m_pDruckSicht;
}

void CStpDisView::DruckAnschliessen()
{
    if (m_bDruckAngeschlossen) return;
    m_bDruckAngeschlossen = true;
    m_pDis->m_fnDruckWahl = [this](CElementPtrListe& liste, CStpDis::CDruckWahl& wahl) {
        CStpElementAuswahlDlg auswahl(liste, StpAuswahlFrei(m_Stp) ? 1 : 0, this);
        auswahl.SetLayout(m_pLayout.get());
        auswahl.FillListe(CElementAuswahl::kBehalten);
        CStpDruckDlg dialog(this);
        dialog.m_pStp = &m_Stp;
        dialog.m_pSeitenLayout = &m_Stp.m_SeitenLayout;
        dialog.m_pLayout = m_pLayout.get();
        dialog.m_pAuswahlDlg = &auswahl;
        dialog.m_nHtmlAngeboten = StpHtmlAngeboten(m_Stp) ? CStpDruckDlg::kHtmlKnopf : 0;
        dialog.m_bTrennlinie = wahl.bTrennlinie ? 1 : 0;
        if (dialog.exec() != QDialog::Accepted) return false;
        wahl.bTrennlinie = dialog.m_bTrennlinie != 0;
        wahl.bHtml = dialog.m_nHtmlGewaehlt != 0;
        return true;
    };
    m_pDis->m_fnNeuZeichnen = [this] {
        if (!m_bInitialisiert || m_bFormatWeg) return;
        const int breite = std::max(width() * 100 / std::max(logicalDpiX(), 1), 1);
        const int hoehe = std::max(height() * 100 / std::max(logicalDpiY(), 1), 1);
        m_pLayout->FitToWindow(0, 0, breite, -hoehe, 0);
        m_pLayout->FixSelection();
        m_pLayout->m_pLetztesElement = nullptr;
        m_pLayout->Fill();
        update();
    };
}

void CStpDisView::DruckAusfuehren(bool vorschau, bool direkt)
{
    if (m_bFormatWeg || !m_bInitialisiert) return;
    DruckAnschliessen();
    if (vorschau) m_pDis->m_bOhneDruckDialog = false;
    const bool ohneDialog = m_pDis->m_bOhneDruckDialog;
    if (m_pDis->PreparePrintJob()) {
        CReportView& sicht = DruckSicht();
        CBericht* bericht = sicht.SetBericht(m_pDis->BerichtAbgeben());
        if (bericht != nullptr && (direkt || ohneDialog)) bericht->SetDirekt(1);
        if (vorschau) sicht.FilePrintPreview();
        else sicht.FilePrint();
        sicht.SetBericht(nullptr);
    }
    m_pDis->EndPrintJob();
}

void CStpDisView::FilePrint() { DruckAusfuehren(false, false); }

void CStpDisView::FilePrintPreview() { DruckAusfuehren(true, false); }

void CStpDisView::CopyAsHtml()
{
    // The registered copy answers the clipboard question while it lives.
    CStpHtmlKopie kopie;
    FilePrintPreview();
    if (kopie.Inhalt().empty()) return;
    auto* daten = new QMimeData;
    daten->setHtml(QString::fromStdString(kopie.Inhalt()));
    QApplication::clipboard()->setMimeData(daten);
}

void CStpDisView::KopierenAlsBild()
{
    if (!m_bInitialisiert || m_bFormatWeg) return;
    CStpLayout& layout = *m_pLayout;
    // The window's part of the grid, taken back after the picture.
    const int ersteZeile = layout.m_nErsteZeile;
    const int ersteSpalte = layout.m_nErsteSpalte;
    const int zeilen = layout.m_nZeilenProSeite;
    const int spalten = layout.m_nSpaltenProSeite;
    const auto flags = layout.m_nFlags;
    const int druck = layout.m_nFlags & CStpLayout::kDrucken;
    layout.m_nFlags &= ~CStpLayout::kDrucken;
    // A picture drawn while the heading or the rows grew for their fonts is
    // drawn once more at the grown size.
    for (int mal = 0; mal < 2; ++mal) {
        const QSize noetig = CalcNormalSize();
        const QSize groesse((noetig.width() * logicalDpiX() + 99) / 100 + 1, (noetig.height() * logicalDpiY() + 99) / 100 + 1);
        CopyStpAsBitmap(groesse,
                        [this, &layout](QPainter& maler) {
                            CQtZeichenflaeche flaeche(maler);
                            layout.Fill();
                            StpDisZeichnen(*m_pDis, layout, flaeche);
                        },
                        StpKopierText(window()->windowTitle().toStdString(), layout.FussnotenGruppen()));
        if (CalcNormalSize() == noetig) break;
    }
    layout.m_nErsteZeile = ersteZeile;
    layout.m_nErsteSpalte = ersteSpalte;
    layout.m_nZeilenProSeite = zeilen;
    layout.m_nSpaltenProSeite = spalten;
    layout.m_nFlags = flags | druck;
    update();
}
