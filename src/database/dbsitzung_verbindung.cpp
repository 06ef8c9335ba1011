// The session's connection after it was lost (a server restart, a network
// failure): one message, then new attempts at growing distances; the
// changes queued meanwhile stay and are written once it is back.

#include <algorithm>
#include <string>

#include "base/dbtimerpause.h"
#include "base/logdatei.h"
#include "base/meldung.h"
#include "base/texttabelle.h"
#include "database/dbfehler.h"
#include "database/dbsitzung.h"

namespace {

// The first new attempt after a second, each further one after twice the
// wait before, at most half a minute.
constexpr std::int64_t kErsterVersuch = 1000;
constexpr std::int64_t kLaengsteWartezeit = 30000;

}  // namespace

bool CDbSitzung::VerbindungVerloren(const CDbFehler& fehler)
{
    if (m_Verbindung.weg) return true;
    // Outside a running session (the login, a store) the failure is shown
    // where it happened.
    if (!IsSynchron()) return false;
    // Class 08 is the driver's word for a lost connection; other failures
    // are asked of the connection itself.
    if (fehler.SqlState().starts_with("08")) {
        Verloren(fehler.StateNativeOrigin());
        return true;
    }
    return !fehler.IstBeschaeftigt() && !VerbindungPruefen();
}

bool CDbSitzung::VerbindungPruefen()
{
    if (m_Verbindung.weg) return false;
    if (!IsSynchron()) return true;
    try {
        m_Database.ExecuteSQL("SELECT 1");
    } catch (const CDbFehler& fehler) {
        Verloren(fehler.StateNativeOrigin());
        return false;
    }
    return true;
}

void CDbSitzung::Verloren(const std::string& grund)
{
    m_Verbindung.weg = true;
    m_Verbindung.gemeldet = false;
    m_Verbindung.warten = kErsterVersuch;
    m_Verbindung.naechsterVersuch = 0;
    WriteLogLine("User:" + m_strUser + " connection lost: " + grund);
}

bool CDbSitzung::VerbindungWiederherstellen(std::int64_t tick)
{
    if (!m_Verbindung.weg) return true;
    if (!m_Verbindung.gemeldet) {
        m_Verbindung.gemeldet = true;
        m_Verbindung.naechsterVersuch = tick + m_Verbindung.warten;
        // The box waits for the planner; the timer's ticks meanwhile only
        // try to connect again (TimerTick), so that the connection is back
        // when the box is closed.
        const int vorher = g_nDbTimerPause.exchange(1);
        m_Verbindung.boxOffen = true;
        ShowMeldungText(LinguaText(10271, 1) + "\n" + LinguaText(10271, 2));
        m_Verbindung.boxOffen = false;
        g_nDbTimerPause = vorher;
        return false;
    }
    if (tick < m_Verbindung.naechsterVersuch) return false;
    try {
        m_Database.Close();
    } catch (const CDbFehler&) {
        // The old handle is gone either way.
    }
    try {
        Verbinden();
        m_Database.ExecuteSQL("SELECT 1");
    } catch (const CDbFehler&) {
        m_Verbindung.warten = std::min(m_Verbindung.warten * 2, kLaengsteWartezeit);
        m_Verbindung.naechsterVersuch = tick + m_Verbindung.warten;
        return false;
    }
    m_Verbindung = {};
    // The changes queued meanwhile are written at once.
    m_Timer.letzterWrite = 0;
    m_Timer.letzterRead = 0;
    m_Timer.readFaellig = false;
    WriteLogLine("User:" + m_strUser + " connection back");
    return true;
}
