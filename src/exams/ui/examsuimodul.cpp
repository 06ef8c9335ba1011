#include "exams/ui/examsuimodul.h"

#include "document/befehlsweg.h"
#include "exams/ui/examsleisten.h"
#include "exams/ui/klausurkonflikt_rahmen.h"
#include "exams/ui/klausurmatrix_rahmen.h"
#include "exams/ui/klausurplan_rahmen.h"

void CExamsUiModul::Anmelden(CDienstRegister& dienste)
{
    FensterLeistenAnmelden(dienste, kExamsLeisten);
    KlausurKonflikteAnmelden();
    CBefehlsWeg& befehle = ModulBefehle();
    KlausurPlanungAnmelden(befehle);
    KlausurMatrixAnmelden(befehle);
}
