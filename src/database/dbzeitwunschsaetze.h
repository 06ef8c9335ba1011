#pragma once
// The recordsets of the time requests and teacher values: time requests by
// period (of elements and lessons), the class grid flags, the
// break-supervision slots, time spans by minute, the per-day values, the
// reductions, and a teacher's value corrections and smoothing entries.
// Every table but CountValue holds sub-rows of an owner (Type, ID,
// TERM_ID, Number; the teacher tables TEACHER_ID and Number).

#include <cstdint>
#include <span>
#include <string>

#include "database/dbelement.h"
#include "database/dbelement0.h"
#include "database/dbstammsatz.h"

// One rectangle of equal values (days DayFrom .. DayTo by periods
// LessonFrom .. LessonTo) of the table "TimeRequest"; the grid and
// break-supervision tables have the same columns.
class CDbTimeRequest0 : public CDbStammSatz<CDbTimeRequest0, CDbElement0, 0> {
public:
    static constexpr const char* kTabelle = "[TimeRequest]";
    static constexpr const char* kSchluessel = "ID";

    CDbTimeRequest0() { Binden(); }
    CDbTimeRequest0(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbTimeRequest0>> Spalten();

    std::uint8_t m_TimeRequest = 0;
    std::uint8_t m_LessonFrom = 0;
    std::uint8_t m_LessonTo = 0;
    std::uint8_t m_DayFrom = 0;
    std::uint8_t m_DayTo = 0;

private:
    void Binden();
};

class CDbTimeRequest final : public CDbTimeRequest0 {
public:
    using CDbTimeRequest0::CDbTimeRequest0;
};

class CDbSubstPlGrid final : public CDbTimeRequest0 {
public:
    using CDbTimeRequest0::CDbTimeRequest0;
    [[nodiscard]] std::string GetDefaultSQL() const override { return "[SubstPlGrid]"; }
};

class CDbBreakSVRequest final : public CDbTimeRequest0 {
public:
    using CDbTimeRequest0::CDbTimeRequest0;
    [[nodiscard]] std::string GetDefaultSQL() const override { return "[BreakSVRequest]"; }
};

// One span by minute, repeated over the days DayFrom .. DayTo.
class CDbTimeRequestMinut final : public CDbStammSatz<CDbTimeRequestMinut, CDbElement0, 0> {
public:
    static constexpr const char* kTabelle = "[TimeRequestMinut]";
    static constexpr const char* kSchluessel = "ID";

    CDbTimeRequestMinut() { Binden(); }
    CDbTimeRequestMinut(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbTimeRequestMinut>> Spalten();

    std::uint8_t m_TimeRequest = 0;
    std::int32_t m_TimeFrom = 0;
    std::int32_t m_TimeTo = 0;
    std::uint8_t m_DayFrom = 0;
    std::uint8_t m_DayTo = 0;

private:
    void Binden();
};

// One 3-bit field of a per-day record: a day row (NumberDays 0: the value
// in TimeRequest, field TypeDay of day Day) or a count row (count word
// TimeRequest, field TypeDay, the value in NumberDays).
class CDbDayRequest final : public CDbStammSatz<CDbDayRequest, CDbElement0, 0> {
public:
    static constexpr const char* kTabelle = "[DayRequest]";
    static constexpr const char* kSchluessel = "ID";

    CDbDayRequest() { Binden(); }
    CDbDayRequest(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbDayRequest>> Spalten();

    [[nodiscard]] bool IsCountRow() const { return m_NumberDays != 0; }

    std::uint8_t m_TimeRequest = 0;
    std::uint8_t m_TypeDay = 0;
    std::uint8_t m_NumberDays = 0;
    std::uint8_t m_Day = 0;

private:
    void Binden();
};

// One reduction (kind C); its number is its key and its short name.
class CDbCountValue final : public CDbStammSatz<CDbCountValue, CDbElement, 0> {
public:
    static constexpr const char* kTabelle = "[CountValue]";
    static constexpr const char* kSchluessel = "COUNT_VALUE_ID";

    CDbCountValue() { Binden(); }
    CDbCountValue(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbCountValue>> Spalten();

    std::int32_t m_LESSON_ID = 0;
    std::int32_t m_Value = 0;
    std::int32_t m_CV_REASON_ID = 0;
    std::int32_t m_TEACHER_ID = 0;
    std::int32_t m_DateFrom = 0;
    std::int32_t m_DateTo = 0;

private:
    void Binden();
};

// One value correction of a teacher, at its position Number.
class CDbValueCorrection final : public CDbStammSatz<CDbValueCorrection, CDbElement0, 0> {
public:
    static constexpr const char* kTabelle = "[ValueCorrection]";
    static constexpr const char* kSchluessel = "TEACHER_ID";

    CDbValueCorrection() { Binden(); }
    CDbValueCorrection(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbValueCorrection>> Spalten();

    std::int32_t m_Date = 0;
    std::string m_Type1;
    std::int32_t m_Value = 0;

private:
    void Binden();
};

// One smoothing entry of a teacher, at its position Number; the value is
// kept in hundreds.
class CDbGlaettung final : public CDbStammSatz<CDbGlaettung, CDbElement0, 0> {
public:
    static constexpr const char* kTabelle = "[Glaettung]";
    static constexpr const char* kSchluessel = "TEACHER_ID";
    static constexpr std::int32_t kTeiler = 100;

    CDbGlaettung() { Binden(); }
    CDbGlaettung(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbGlaettung>> Spalten();

    std::uint8_t m_WeekFrom = 0;
    std::uint8_t m_WeekTo = 0;
    std::int32_t m_Glaettung = 0;

private:
    void Binden();
};
