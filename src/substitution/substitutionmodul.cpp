#include "substitution/substitutionmodul.h"

#include "substitution/klausur_vtrdienste.h"
#include "substitution/taverodienste.h"
#include "substitution/vertretungsdatei.h"
#include "substitution/vtrnachladen.h"
#include "substitution/vtrschuljahr.h"

void CSubstitutionModul::Anmelden(CDienstRegister& /*dienste*/)
{
    VertretungsDateiAnmelden();
    KlausurVtrDiensteAnmelden();
    VertretungsDiensteAnmelden();
    VtrSchuljahrAnmelden();
    KalenderDiensteAnmelden();
    VtrNachLadenAnmelden();
}
