#include "planning/ui/planninguimodul.h"

#include <QObject>

#include "planning/ui/diagnoserahmen.h"
#include "planning/ui/diagrahmen.h"
#include "planning/ui/meldrahmen.h"
#include "planning/ui/meldungendlg.h"
#include "planning/ui/minutstpdlg.h"
#include "planning/ui/minutstundedlg.h"
#include "planning/ui/raumlehrerfenster.h"
#include "planning/ui/speicherdlg.h"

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
}

void CPlanningUiModul::Abmelden()
{
    QObject::disconnect(m_RaumFensterEnde);
}
