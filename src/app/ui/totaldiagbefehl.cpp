#include "app/ui/totaldiagbefehl.h"

#include "document/befehlsweg.h"
#include "app/ui/mainframe.h"
#include "base/happ.h"
#include "document/fenster_statisch.h"
#include "document/fensterliste.h"
#include "planning/totaldiag.h"
#include "planning/ui/totaldiagdlg.h"

namespace {

constexpr int kTotalDiagBefehl = 30184;
constexpr std::uint16_t kTotalDiagTyp = FensterTyp('T', 'D');

CMainFrame* TotalDiagHauptfenster()
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->m_pMainFrame : nullptr;
}

}  // namespace

void TotalDiagBefehlAnmelden(CBefehlsWeg& weg)
{
    weg.Registrieren(kTotalDiagBefehl, [](int) {
        if (CStatischesFenster* fenster = FindStatischesFenster(kTotalDiagTyp)) fenster->Open(0);
    });
    SetFensterOeffner(kTotalDiagTyp, [](CStatischesFenster& /*fenster*/, int /*argument*/) {
        TotalDiagOeffnen(TotalDiagHauptfenster());
    });
    TheTotalDiag().m_fnWaechter = [] {
        const CMainFrame* frame = TotalDiagHauptfenster();
        return frame == nullptr || CheckCommandAllowed(frame->BefehlsLage(), befehl::kMeldungZeigen) == 0;
    };
}

void TotalDiagBefehlAbmelden()
{
    TotalDiagSchliessen();
    SetFensterOeffner(kTotalDiagTyp, {});
    TheTotalDiag().m_fnWaechter = {};
}
