// What the session does between login and logout: the queue of common
// data, the write of own changes and the timer's tick.

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "base/dbtimerpause.h"
#include "database/dbsitzung.h"
#include "database/dbtab.h"
#include "database/dbtabcommondata.h"
#include "database/dbtabtableinfo.h"
#include "database/dbtabuser.h"

void CDbSitzung::QueueCommonData(std::uint32_t block)
{
    if (std::find(m_CommonDataIds.begin(), m_CommonDataIds.end(), block) == m_CommonDataIds.end()) {
        m_CommonDataIds.push_back(block);
    }
}

int CDbSitzung::WriteQueuedCommonData()
{
    std::vector<std::uint32_t> bleiben;
    int geschrieben = 0;
    for (const std::uint32_t block : m_CommonDataIds) {
        bool fehler = false;
        geschrieben += m_pCommonData->WriteCommonData(0, block, fehler);
        // A block whose row could not be stored is written again by the
        // next cycle, so that the other users still get the setting.
        if (fehler) bleiben.push_back(block);
    }
    m_CommonDataIds = std::move(bleiben);
    return geschrieben;
}

int CDbSitzung::WriteCommonData(std::int32_t ersterZaehler, std::uint32_t block)
{
    if (!m_DbMode) return 0;
    return m_pCommonData->WriteCommonData(ersterZaehler, block);
}

// Gap: the change queue and the one-second sync write the queued own
// changes here (the common data through WriteQueuedCommonData).
void CDbSitzung::WriteOwnChanges(bool) {}

void CDbSitzung::DbTimerProc()
{
    // Phase 1: the user's row, heartbeat and idle right. A logout ends the
    // cycle: the session may be gone with its document.
    const auto tick = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    if (!m_pUserTab->OnTimer(tick.count())) return;
    // Gap: the change queue and the one-second sync run the rest of their
    // cycle here.
}

void CDbSitzung::TimerTick()
{
    if (g_nDbTimerPause == 1 || !m_DbMode) return;
    DbTimerProc();
}

bool CDbSitzung::ReserviereNummern(std::span<ReservierteUntNummer> nummern)
{
    CDbTab* unterricht = FindTab(CUntDbDienst::kAktionUnt);
    if (unterricht == nullptr || nummern.empty()) return false;
    std::int32_t erstesId = 0;
    std::int32_t ersteSortId = 0;
    // Only a block read back as this user's own is handed out.
    if (!m_pTableInfo->ReserveIds(static_cast<int>(nummern.size()), *unterricht, erstesId, ersteSortId, 1)) return false;
    for (std::size_t i = 0; i < nummern.size(); ++i) {
        const auto schritt = static_cast<std::int32_t>(i);
        nummern[i] = {erstesId + schritt, ersteSortId + schritt};
    }
    return true;
}

// Gap: the change queue queues the lesson at its accessor.
int CDbSitzung::UpdateDb(CUnt&, int, int, int, int) { return 0; }
