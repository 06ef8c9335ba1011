#pragma once
// CDbTabCalendar: the accessor of the days of the school-year calendar
// (table Calendar, code 18), one row per day, keyed by its date;
// CDbTabCalendarDay: the day texts of a day (table CalendarDay, code 58).
// Days are never created or deleted here; a row dated outside the school
// year's calendar is not applied and changes no day.

#include <cstdint>
#include <string>
#include <vector>

#include "database/dbtabobjekte.h"
#include "database/dbvertretungssaetze.h"

class CKalTag;

class CDbTabCalendar final : public CDbTabObjekte<CKalTag> {
public:
    static constexpr int kCode = 18;

    explicit CDbTabCalendar(CDbSitzung& sitzung);

    [[nodiscard]] std::vector<CKalTag*> Objekte() const override;
    // The day's yyyymmdd number.
    [[nodiscard]] std::int32_t Schluessel(const CKalTag& tag) const override;
    [[nodiscard]] bool IstGeloescht(const CKalTag& /*tag*/) const override { return false; }
    // The day of the yyyymmdd number; null outside the calendar.
    [[nodiscard]] CKalTag* Finden(std::int32_t ymd) const override;
    bool ObjektLoeschen(CKalTag& /*tag*/) override { return false; }

    [[nodiscard]] std::string GetListText() const override;
    [[nodiscard]] std::string GetElementText() const override { return {}; }

    bool ReadSatz() override;
    CDbElement0* UpdateSatz(int zeile) override;
    // Text and note.
    void ExchangeFields(CDbElement0& satz, int flags) override;

private:
    CDbCalendar m_Puffer;
};

class CDbTabCalendarDay final : public CDbTabUnterObjekte<CDbTabCalendar> {
public:
    static constexpr int kCode = 58;
    // A row names at most this many elements.
    static constexpr int kMaxElemente = 100;

    explicit CDbTabCalendarDay(CDbSitzung& sitzung);

    [[nodiscard]] bool HasSubRows() const override;
    // The day's texts are emptied before its rows are read.
    void BeginSubRows() override;
    int BuildSubSaetze() override;
    bool ReadSatz() override;
};
