#include "substitution/substitutionmodul.h"

#include "document/befehle.h"
#include "document/fensterleisten.h"
#include "substitution/klausur_vtrdienste.h"
#include "substitution/substitutionbefehle.h"
#include "substitution/substitutionleisten.h"
#include "substitution/taverodienste.h"
#include "substitution/vertretungsdatei.h"
#include "substitution/vtrnachladen.h"
#include "substitution/vtrschuljahr.h"

void CSubstitutionModul::Anmelden(CDienstRegister& dienste)
{
    BefehleAnmelden(dienste, SubstitutionBefehle());
    FensterLeistenAnmelden(dienste, SubstitutionLeisten());
    VertretungsDateiAnmelden();
    KlausurVtrDiensteAnmelden();
    VertretungsDiensteAnmelden();
    VtrSchuljahrAnmelden();
    KalenderDiensteAnmelden();
    VtrNachLadenAnmelden();
}
