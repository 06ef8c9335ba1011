#include "courses/coursesmodul.h"

#include "courses/bandmatrix_fenster.h"
#include "courses/kopplung_fenster.h"
#include "courses/kursbestand.h"
#include "courses/kursdaten_refresh.h"
#include "courses/kursstud_fenster.h"
#include "courses/kursstudmatrix_fenster.h"
#include "courses/lektjahr_fenster.h"
#include "courses/skw_fenster.h"
#include "document/fensterliste.h"

void CCoursesModul::Anmelden(CDienstRegister& /*dienste*/)
{
    JahrWFensterAnmelden();
    KbdFensterAnmelden();
    KursKopplungFensterAnmelden();
    KursStudFensterAnmelden();
    SkwFensterAnmelden();
    KursStudMatrixFensterAnmelden();
    KursPlanungAnmelden();
    KursDatenAnmelden();
}

void CCoursesModul::Abmelden()
{
    for (const char* typ : {"Cj", "Kb", "Kk", "Ks", "Sk", "Sm"}) StatischesFensterZuruecknehmen(FensterTyp(typ));
}
