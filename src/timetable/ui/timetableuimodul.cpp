#include "timetable/ui/timetableuimodul.h"

#include <QWidget>

#include "document/befehlsweg.h"
#include "document/ui/dokumentloslassen.h"
#include "timetable/ui/einstrahmen.h"
#include "timetable/ui/planungsrahmen.h"
#include "timetable/ui/stpdisview.h"
#include "timetable/ui/stpeinstrahmen.h"
#include "timetable/ui/stpfrm.h"
#include "timetable/ui/stplistenkatalog.h"
#include "timetable/ui/stplupview.h"
#include "timetable/ui/stprahmen.h"

namespace {

// The timetable views of a closing document's frame let it go: the view,
// the header form and the magnifier.
void StpAnsichtenLoslassen(QWidget& rahmen)
{
    for (CStpDisView* ansicht : rahmen.findChildren<CStpDisView*>()) ansicht->DokumentAbmelden();
    for (CStpFrm* ansicht : rahmen.findChildren<CStpFrm*>()) ansicht->DokumentAbmelden();
    for (CStpLupView* ansicht : rahmen.findChildren<CStpLupView*>()) ansicht->DokumentAbmelden();
}

}  // namespace

void CTimetableUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    StpListenKatalogAnmelden();
    DokumentLoslassenAnmelden(StpAnsichtenLoslassen);
    StpRahmenAnmelden();
    EinstRahmenAnmelden();
    StpEinstFensterAnmelden();
    PlanungsFensterAnmelden(ModulBefehle());
    StpBefehleRegistrieren(ModulBefehle());
}
