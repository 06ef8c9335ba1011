// What the session does between login and logout: the queue of common
// data, the write of own changes and the timer's tick.

#include <algorithm>

#include "base/dbtimerpause.h"
#include "database/dbsitzung.h"

void CDbSitzung::QueueCommonData(std::uint32_t block)
{
    if (std::find(m_CommonDataIds.begin(), m_CommonDataIds.end(), block) == m_CommonDataIds.end()) {
        m_CommonDataIds.push_back(block);
    }
}

// Gap: the change queue and the one-second sync write the queued own
// changes here.
void CDbSitzung::WriteOwnChanges(bool) {}

// Gap: the change queue and the one-second sync run their cycle here.
void CDbSitzung::DbTimerProc() {}

void CDbSitzung::TimerTick()
{
    if (g_nDbTimerPause == 1 || !m_DbMode) return;
    DbTimerProc();
}

// Gap: the id reservation ("Database mode III") reserves lesson numbers in
// the lesson table.
bool CDbSitzung::ReserviereNummern(std::span<ReservierteUntNummer>) { return false; }

// Gap: the change queue queues the lesson at its accessor.
int CDbSitzung::UpdateDb(CUnt&, int, int, int, int) { return 0; }
