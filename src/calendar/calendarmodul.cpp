#include "calendar/calendarmodul.h"

#include "calendar/fensterfpa.h"
#include "calendar/fensterperfin.h"
#include "calendar/kalender.h"
#include "calendar/periodendatei.h"
#include "document/fensterliste.h"

void CCalendarModul::Anmelden(CDienstRegister& /*dienste*/)
{
    PeriodenDateiAnmelden();
    // A descriptor put in before (by a caller of its own) stays at unload.
    m_bFpaEingesetzt = GetFensterFpa() == nullptr;
    FpaFensterAnmelden();
    PerFinDiensteAnmelden();
    KalenderMarkenAnmelden();
}

void CCalendarModul::Abmelden()
{
    if (m_bFpaEingesetzt) StatischesFensterZuruecknehmen(FensterTyp("Fp"));
    m_bFpaEingesetzt = false;
}
