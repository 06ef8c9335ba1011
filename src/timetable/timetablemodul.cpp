#include "timetable/timetablemodul.h"

#include "document/befehle.h"
#include "document/fensterleisten.h"
#include "document/fensterliste.h"
#include "timetable/fenster_stpeinst.h"
#include "timetable/stpliste.h"
#include "timetable/stpnachladen.h"
#include "timetable/timetablebefehle.h"
#include "timetable/timetableleisten.h"

void CTimetableModul::Anmelden(CDienstRegister& dienste)
{
    BefehleAnmelden(dienste, TimetableBefehle());
    FensterLeistenAnmelden(dienste, TimetableLeisten());
    // A descriptor put in before (by a caller of its own) stays at unload.
    m_bStpEinstEingesetzt = GetStpEinstFenster() == nullptr;
    StpEinstDeskriptorEinsetzen();
    StpDateiAnmelden();
    StpDiensteAnmelden();
}

void CTimetableModul::Abmelden()
{
    if (m_bStpEinstEingesetzt) StatischesFensterZuruecknehmen(FensterTyp("Se"));
    m_bStpEinstEingesetzt = false;
}
