#pragma once
// CDbVersion: the recordset of the table Version, one row per version of a
// school year: the change counters every user's write cycle raises and the
// signals of running actions, writes and reads, through which the users of
// one version coordinate.

#include <cstdint>
#include <span>
#include <string>

#include "database/dbspaltensatz.h"

class CDbVersion : public CDbSpaltenSatz<CDbVersion> {
public:
    using CDbSpaltenSatz::CDbSpaltenSatz;
    [[nodiscard]] std::string GetDefaultSQL() const override { return "[Version]"; }
    static std::span<const CDbSpalte<CDbVersion>> Spalten();

    std::int32_t m_SCHOOL_ID = 0;
    std::int32_t m_SCHOOLYEAR_ID = 0;
    std::uint8_t m_VERSION_ID = 0;        // 1 to 255
    std::int32_t m_CounterLast = 0;       // the version's change counter
    std::int32_t m_UserCounterLast = 0;   // the counter of the user-table changes
    std::int32_t m_USER_IDLast = 0;       // who raised a counter or set a signal last
    std::int32_t m_USER_ID = 0;           // who wrote the row last
    std::uint8_t m_Mode = 0;
    std::uint8_t m_Process = 0;
    std::int32_t m_Date = 0;
    std::int32_t m_Time = 0;
    std::string m_ProgDate;
    std::string m_Text;
    bool m_Only1User = false;
    bool m_Action = false;
    bool m_UpdateDb = false;
    bool m_ReadDb = false;
};
