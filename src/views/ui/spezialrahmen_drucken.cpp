// The print and preview commands of the frames with an arrangement of
// their own: a mask's grid pane prints its mask, the break-supervision
// window its plan, the stand-by window the stand-by plan of the current
// teacher, the teacher proposals their grid (without a preview).

#include <memory>

#include "base/standardbefehle.h"
#include "views/ui/spezialrahmen.h"
#include "views/ui/detail/spezialart.h"
#include "document/hdoc.h"
#include "model/daten.h"
#include "report/berichtgeraet.h"
#include "report/druckkopffussdruck.h"
#include "report/ui/reportview.h"
#include "substitution/paplan.h"
#include "substitution/ui/levorschlag_grid.h"
#include "grid/ui/vsflexgridex.h"
#include "values/bereitschaftsbericht.h"
#include "views/griddruck.h"
#include "views/maskdruckbericht.h"
#include "views/padruck.h"
#include "views/ui/grid.h"
#include "views/ui/padruckdlg.h"

namespace {

constexpr int kSpezialDrucken = befehl::kDrucken;
constexpr int kSpezialVorschau = befehl::kSeitenansicht;

// The drawing device of the break-supervision printout: the print header
// gets the period text before the printing begins.
class CPaBerichtGeraet final : public CBerichtGeraet {
public:
    using CBerichtGeraet::CBerichtGeraet;
    void Beginnen(CBericht& bericht) override
    {
        PaOnBeginPrinting(TheDruckKopfFussDruck());
        CBerichtGeraet::Beginnen(bericht);
    }
};

}  // namespace

bool CSpezialRahmen::DruckBefehl(int id)
{
    if (id != kSpezialDrucken && id != kSpezialVorschau) return false;
    const bool vorschau = id == kSpezialVorschau;
    if (auto* grid = findChild<CGrid*>()) {
        vorschau ? grid->FilePrintPreview() : grid->FilePrint();
        return true;
    }
    if (auto* vorschlag = findChild<CLeVorschlagGrid*>()) {
        if (!vorschau) vorschlag->Grid().PrintWithTitle(vorschlag->Liste().strTitel);
        return true;
    }
    if (m_Art.klasse == "CChildFrameBer") {
        // Without a current teacher nothing is printed.
        CElement* lehrer = TheDaten().GetAktElement('L');
        if (lehrer == nullptr) return true;
        auto bericht = std::make_unique<CBereitschaftsBericht>();
        bericht->SetElement(lehrer);
        CReportView::BerichtAusgeben(this, std::move(bericht), vorschau);
        return true;
    }
    if (m_Art.klasse != "CChildFramePA") return false;

    CPaPlan& plan = ThePaPlan();
    if (PaDruckBefehl(plan, PaDruckDialogFenster(plan, this)) == nullptr) return true;
    // Each further job (a preview drawn again, the print from the preview)
    // builds the plan's list anew.
    auto bericht = std::make_unique<CUebernahmeBericht>(plan.m_pLayout.get(), &plan.m_DruckSchrift,
                                                        [&plan](bool neu) -> CListe* {
                                                            if (neu) {
                                                                PaListeAnlegen(plan);
                                                                PaDrucken(plan);
                                                            }
                                                            return PaListe(plan);
                                                        });
    CReportView sicht(this);
    sicht.hide();
    sicht.SetZeichnerFabrik([](CZeichenflaeche& flaeche, const CGeraetMasse& masse) -> std::unique_ptr<IBerichtGeraet> {
        return std::make_unique<CPaBerichtGeraet>(flaeche, masse);
    });
    CBericht& gedruckt = *sicht.SetBericht(std::move(bericht));
    vorschau ? sicht.FilePrintPreview() : sicht.FilePrint();
    // A print cancelled in the print dialog refreshes nothing.
    plan.m_bDruckLaeuft = gedruckt.IsAbgebrochen() == 0;
    sicht.SetBericht(nullptr);
    PaOnEndPrinting(plan, isActiveWindow(), [this] { GetDocument().UpdateAllViews(nullptr, 0); });
    return true;
}
