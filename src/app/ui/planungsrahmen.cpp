#include "app/ui/planungsrahmen.h"

#include <vector>

#include <QWidget>

#include "app/befehlsweg.h"
#include "app/ui/einzelfenster.h"
#include "app/ui/vorlagenrahmen.h"
#include "document/fenster_planung.h"
#include "document/fensterliste.h"
#include "document/hdoc.h"
#include "planning/pdlgoeffnen.h"
#include "planning/pdlgstp.h"
#include "planning/ui/pdlgflex.h"

namespace {

constexpr std::string_view kPlanRahmenKlasse = "CChildFramePlanung";

CEinzelVorlage& PlanVorlage()
{
    static CEinzelVorlage vorlage(kPlanRahmenKlasse, {});
    return vorlage;
}

void PlanFensterOeffnen(CStatischesFenster& statisch)
{
    auto* fenster = dynamic_cast<CFensterPlanung*>(&statisch);
    if (fenster == nullptr || !PDlgPrepare(*fenster)) return;
    fenster->LoadSettings();
    const SEinzelFenster offen = EinzelFensterOeffnen(*fenster, PlanVorlage());
    if (offen.rahmen == nullptr) return;
    if (offen.neu) {
        if (auto* rahmen = dynamic_cast<CChildFramePlanung*>(offen.rahmen)) rahmen->Aufbauen(*fenster);
    }
    offen.rahmen->raise();
}

}  // namespace

CChildFramePlanung::CChildFramePlanung(CHDoc& doc, const CHorixDocTemplate& vorlage) : CHorixMDIChildWnd(doc, vorlage)
{
    // Gap: the planning toolbar (layout 1048) comes with the planning
    // commands.
    SetFlags(static_cast<std::uint8_t>(GetFlags() | kOhneToolbar | kPanesInZeilen));
}

CChildFramePlanung::~CChildFramePlanung()
{
    if (m_pGrid != nullptr) m_pGrid->StoreToDescriptor();
    GridSchliessen();
}

void CChildFramePlanung::GridSchliessen()
{
    // The view goes before the grid it shows.
    delete m_pSicht;
    m_pSicht = nullptr;
    m_pGrid.reset();
}

void CChildFramePlanung::Aufbauen(CFensterPlanung& fenster)
{
    if (fenster.GetArt() == CFensterPlanung::kPlanungsStp) {
        m_pGrid = std::make_unique<CPDlgStp>(fenster);
    } else {
        // Gap: in minute mode the dialog kinds get the minute grid.
        m_pGrid = std::make_unique<CPDlg>(fenster);
    }
    m_pGrid->InitFromDescriptor();
    m_pGrid->SetSchliessen([this] {
        if (m_pGrid != nullptr) m_pGrid->StoreToDescriptor();
        GridSchliessen();
        close();
    });
    std::vector<std::unique_ptr<QWidget>> panes;
    // Gap: the planning form view with its pages (top) and the timetable
    // magnifier (bottom) take these panes.
    panes.push_back(std::make_unique<QWidget>());
    auto sicht = std::make_unique<CPDlgFlex>(*m_pGrid, &GetDocument());
    m_pSicht = sicht.get();
    panes.push_back(std::move(sicht));
    panes.push_back(std::make_unique<QWidget>());
    CreateSplitter(std::move(panes), true, 1);
}

void PlanungsFensterAnmelden(CBefehlsWeg& weg)
{
    RegisterRahmenKlasse(kPlanRahmenKlasse, [](CHDoc& doc, const CHorixDocTemplate& vorlage) -> CHorixMDIChildWnd* {
        return new CChildFramePlanung(doc, vorlage);
    });
    for (const char* typ : {"Pd", "Ps", "Pm"}) {
        SetFensterOeffner(FensterTyp(typ), [](CStatischesFenster& fenster, int /*argument*/) { PlanFensterOeffnen(fenster); });
    }
    const auto oeffnen = [](int befehl) {
        const int art = PlanungsArtFuerBefehl(befehl);
        if (art == 0) return;
        if (CFensterPlanung* fenster = FindPlanungsFenster(art)) fenster->Open(art);
    };
    weg.Registrieren(kBefehlPlanungsDialog, oeffnen);
    weg.Registrieren(kBefehlPlanungsStp, oeffnen);
}
