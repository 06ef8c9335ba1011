#include "courses/ui/coursesuimodul.h"

#include "courses/ui/bandmatrix_rahmen.h"
#include "courses/ui/cccrahmen.h"
#include "courses/ui/kbd_rahmen.h"
#include "courses/ui/kursstud_rahmen.h"
#include "courses/ui/kursstudmatrix_rahmen.h"
#include "courses/ui/kursoptlauf_befehl.h"
#include "courses/ui/kursstudwahl_rahmen.h"
#include "courses/ui/lekt_import_befehl.h"
#include "courses/ui/kurswahl_loeschen_dlg.h"
#include "courses/ui/lektjahr_rahmen.h"
#include "courses/ui/skw_rahmen.h"
#include "courses/ui/teilopt_befehl.h"
#include "courses/ui/teilopt_rahmen.h"
#include "document/befehlsweg.h"

void CCoursesUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    TeilOptRahmenAnmelden();
    CBefehlsWeg& befehle = ModulBefehle();
    KbdRahmenAnmelden(befehle);
    KursKopplungRahmenAnmelden(befehle);
    KursStudMatrixRahmenAnmelden(befehle);
    LektJahrWFensterAnmelden(befehle);
    KursStudRahmenAnmelden(befehle);
    KurswahlLoeschenAnmelden(befehle);
    KursStudWahlRahmenAnmelden(befehle);
    SkwRahmenAnmelden(befehle);
    LektImportAnmelden(befehle);
    CccFensterAnmelden(befehle);
    KursOptBefehlRegistrieren(befehle);
    TeilOptBefehlRegistrieren(befehle);
}
