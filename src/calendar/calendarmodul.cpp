#include "calendar/calendarmodul.h"

#include "calendar/calendarbefehle.h"
#include "calendar/calendarleisten.h"
#include "calendar/fenster_ferien.h"
#include "calendar/fensterfpa.h"
#include "calendar/fensterperfin.h"
#include "calendar/kalender.h"
#include "calendar/periodendatei.h"
#include "document/befehle.h"
#include "document/fensterleisten.h"
#include "document/fensterliste.h"

void CCalendarModul::Anmelden(CDienstRegister& dienste)
{
    BefehleAnmelden(dienste, CalendarBefehle());
    FensterLeistenAnmelden(dienste, CalendarLeisten());
    PeriodenDateiAnmelden();
    // A descriptor put in before (by a caller of its own) stays at unload.
    m_bFpaEingesetzt = GetFensterFpa() == nullptr;
    FpaFensterAnmelden();
    m_bFerienEingesetzt = GetFerienFenster() == nullptr;
    FerienDeskriptorEinsetzen();
    PerFinDiensteAnmelden();
    KalenderMarkenAnmelden();
}

void CCalendarModul::Abmelden()
{
    if (m_bFpaEingesetzt) StatischesFensterZuruecknehmen(FensterTyp("Fp"));
    m_bFpaEingesetzt = false;
    if (m_bFerienEingesetzt) StatischesFensterZuruecknehmen(FensterTyp("Fe"));
    m_bFerienEingesetzt = false;
}
