// The print and preview commands of the grid view of a mask.

#include <memory>
#include <string>
#include <utility>

#include "base/programm.h"
#include "document/hdoc.h"
#include "report/berichtgeraet.h"
#include "report/druckkopffussdruck.h"
#include "report/liste.h"
#include "report/listehtml.h"
#include "report/ui/reportview.h"
#include "views/griddruck.h"
#include "views/maskdruckbericht.h"
#include "views/maske.h"
#include "views/ui/grid.h"

namespace {

// The drawing device of a mask's printout: the print header gets the
// mask's date range and period text before the printing begins.
class CGridBerichtGeraet final : public CBerichtGeraet {
public:
    CGridBerichtGeraet(CZeichenflaeche& flaeche, const CGeraetMasse& masse, std::function<void()> vorBeginn)
        : CBerichtGeraet(flaeche, masse), m_fnVorBeginn(std::move(vorBeginn))
    {
    }
    void Beginnen(CBericht& bericht) override
    {
        if (m_fnVorBeginn) m_fnVorBeginn();
        CBerichtGeraet::Beginnen(bericht);
    }

private:
    std::function<void()> m_fnVorBeginn;
};

}  // namespace

CGridDruckDienste CGrid::DruckDienste()
{
    CGridDruckDienste dienste;
    dienste.listeAnlegen = [this] { m_pMaske->CreateListe(); };
    dienste.vordialog = [this] {
        m_pMaske->m_bDirektDruck = m_DruckZustand.bDirektDruck ? 1 : 0;
        const bool ok = m_pMaske->DruVordialog();
        const CListe* liste = m_pMaske->GetDruckListe();
        m_DruckZustand.bHtml = liste != nullptr && liste->m_nHtmlModus != 0;
        return ok;
    };
    dienste.listeDrucken = [this] { DruckAusgeben(false); };
    dienste.listeVorschau = [this] { DruckAusgeben(true); };
    dienste.berichtVorschau = [this] { DruckAusgeben(true); };
    if (const GridDruckExportFn exportFn = TheDienste().GetFn<GridDruckExportHaken>(); exportFn != nullptr) {
        dienste.schoolTalk = [exportFn](const std::string& ansicht) { exportFn(ansicht); };
    }
    dienste.istAktiverRahmen = [this] { return isVisible() && isActiveWindow(); };
    dienste.ansichtenAktualisieren = [this] {
        if (m_pDoc != nullptr) m_pDoc->UpdateAllViews(nullptr, 0);
    };
    return dienste;
}

bool CGrid::FilePrint()
{
    if (GetMaske() == nullptr) return false;
    CGridDruck druck(*m_pMaske, m_DruckZustand, DruckDienste());
    bool ausVorschau = false;
    const bool gedruckt = druck.FilePrint(ausVorschau);
    m_pMaske->m_bDirektDruck = 0;
    if (!gedruckt) m_pMaske->m_bDruckLaeuft = 0;
    return gedruckt;
}

bool CGrid::FilePrintPreview()
{
    if (GetMaske() == nullptr) return false;
    CGridDruck druck(*m_pMaske, m_DruckZustand, DruckDienste());
    const bool gezeigt = druck.FilePrintPreview();
    if (!gezeigt) m_pMaske->m_bDruckLaeuft = 0;
    return gezeigt;
}

CReportView& CGrid::DruckSicht()
{
    if (m_pDruckSicht == nullptr) {
        m_pDruckSicht = new CReportView(this);
        m_pDruckSicht->hide();
        m_pDruckSicht->SetZeichnerFabrik(
            [this](CZeichenflaeche& flaeche, const CGeraetMasse& masse) -> std::unique_ptr<IBerichtGeraet> {
                return std::make_unique<CGridBerichtGeraet>(flaeche, masse, [this] {
                    if (GetMaske() == nullptr) return;
                    CGridDruck(*m_pMaske, m_DruckZustand, {}).OnBeginPrinting(TheDruckKopfFussDruck());
                });
            });
    }
    return *m_pDruckSicht;
}

void CGrid::DruckAusgeben(bool vorschau)
{
    CListe* liste = GetMaske() != nullptr ? m_pMaske->GetDruckListe() : nullptr;
    if (liste == nullptr) return;
    // An HTML list is written as its pages; no print runs.
    if (liste->m_nHtmlModus != 0) {
        WriteListeHtml(*liste);
        EndListeHtml(*liste);
        m_pMaske->m_bDruckLaeuft = 0;
        return;
    }
    std::unique_ptr<CBericht> bericht = MaskDruckBericht(*m_pMaske);
    m_DruckZustand.bDruckLaeuft = true;
    if (m_fnBerichtAusgabe) {
        m_fnBerichtAusgabe(*bericht, vorschau);
    } else {
        CReportView& sicht = DruckSicht();
        CBericht& gedruckt = *sicht.SetBericht(std::move(bericht));
        if (vorschau)
            sicht.FilePrintPreview();
        else
            sicht.FilePrint();
        // A print cancelled in the print dialog refreshes nothing.
        m_DruckZustand.bDruckLaeuft = gedruckt.IsAbgebrochen() == 0;
        sicht.SetBericht(nullptr);
    }
    CGridDruck(*m_pMaske, m_DruckZustand, DruckDienste()).OnEndPrinting();
    m_pMaske->m_bDruckLaeuft = 0;
}
