#pragma once
// The built-in table of user actions: which tables an action rewrites
// afterwards, which common-data block it writes, and how it treats the
// change queue while it runs (CDbSitzung::BeginAktion, ProcessAktionen).

#include <cstdint>
#include <span>

struct CDbAktionDef {
    std::int32_t m_nItem = 0;
    std::int32_t m_nSubItem = 0;
    std::int32_t m_nTabCode = 0;  // 0 a row of flags only
    std::int32_t m_nBlockId = 0;  // the common-data block of code 166
    std::int32_t m_nFlags = 0;
};

namespace dbaktion {
// Flags of a row.
constexpr std::int32_t kNurAktuellePeriode = 1;  // the table's current term only
constexpr std::int32_t kNichtQueuen = 2;         // the queue takes nothing while it runs
constexpr std::int32_t kAllein = 4;              // needs exclusive use of the version
constexpr std::int32_t kModellSchreiben = 8;     // the whole model is written afterwards
constexpr std::int32_t kVerwerfen = 16;          // the queued changes are discarded at its begin
// Table codes with a meaning of their own.
constexpr std::int32_t kCommonData = 166;
constexpr std::int32_t kSchool = 254;
// The action that moves the session to a new school year or version.
constexpr std::int32_t kNeuesSchuljahr = 223;

// The rows of the table, in table order.
std::span<const CDbAktionDef> Tabelle();
}  // namespace dbaktion
