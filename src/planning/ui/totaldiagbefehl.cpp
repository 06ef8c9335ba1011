#include "planning/ui/totaldiagbefehl.h"

#include "document/befehlsweg.h"
#include "document/fenster_statisch.h"
#include "document/fensterliste.h"
#include "document/ui/hauptfenster.h"
#include "planning/planningbefehle.h"
#include "planning/totaldiag.h"
#include "planning/ui/totaldiagdlg.h"

namespace {

constexpr std::uint16_t kTotalDiagTyp = FensterTyp('T', 'D');

}  // namespace

void TotalDiagBefehlAnmelden(CBefehlsWeg& weg)
{
    weg.Registrieren(befehl::kTotalDiagnose, [](int) {
        if (CStatischesFenster* fenster = FindStatischesFenster(kTotalDiagTyp)) fenster->Open(0);
    });
    SetFensterOeffner(kTotalDiagTyp, [](CStatischesFenster& /*fenster*/, int /*argument*/) {
        TotalDiagOeffnen(DialogEigner());
    });
    TheTotalDiag().m_fnWaechter = [] { return HauptfensterErlaubt(befehl::kMeldungZeigen); };
}

void TotalDiagBefehlAbmelden()
{
    TotalDiagSchliessen();
    SetFensterOeffner(kTotalDiagTyp, {});
    TheTotalDiag().m_fnWaechter = {};
}
