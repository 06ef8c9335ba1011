#include "planning/ui/planninguimodul.h"

#include <QObject>

#include "document/befehlsweg.h"
#include "planning/ui/diagnoserahmen.h"
#include "planning/ui/diagrahmen.h"
#include "planning/ui/meldrahmen.h"
#include "planning/ui/meldungendlg.h"
#include "planning/ui/minutstpdlg.h"
#include "planning/ui/minutstundedlg.h"
#include "planning/ui/raumlehrerfenster.h"
#include "planning/ui/speicherdlg.h"
#include "planning/planningbefehle.h"
#include "planning/ui/totaldiagbefehl.h"

void CPlanningUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    MeldDialogAnmelden();
    SpeicherDialogeAnmelden();
    m_RaumFensterEnde = RaumSichtAnmelden();
    MinutStundeDlgAnmelden();
    MinutStpDialogeAnmelden();
    DiagnoseFensterAnmelden();
    MeldFensterAnmelden();
    DiagFensterAnmelden();
    TotalDiagBefehlAnmelden(ModulBefehle());
    ModulBefehle().Registrieren(befehl::kDiagnose, [](int) { DiagnoseOeffnen(); });
}

void CPlanningUiModul::Abmelden()
{
    TotalDiagBefehlAbmelden();
    QObject::disconnect(m_RaumFensterEnde);
}
