#include "calendar/calendarmodul.h"

#include "calendar/fensterfpa.h"
#include "calendar/fensterperfin.h"
#include "calendar/kalender.h"
#include "calendar/periodendatei.h"
#include "document/fensterliste.h"

void CCalendarModul::Anmelden(CDienstRegister& /*dienste*/)
{
    PeriodenDateiAnmelden();
    FpaFensterAnmelden();
    PerFinDiensteAnmelden();
    KalenderMarkenAnmelden();
}

void CCalendarModul::Abmelden()
{
    StatischesFensterZuruecknehmen(FensterTyp("Fp"));
}
