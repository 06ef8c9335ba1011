#pragma once
// CSchuljahr: the program-wide school-year record. It holds the fields that
// the base services read (CSchuljahrBasis: dates, calendar table, the range
// list and the current range) and the school year's own range; it sets the
// start and the end from the yyyymmdd texts of the data file and computes
// the school weeks, builds the calendar table with one record per day and
// keeps the ranges that follow it. CDaten::SetSchuljahr moves the whole
// model to a new school year.

#include <span>
#include <string_view>

#include "base/schuljahrbasis.h"
#include "base/zeitbereich.h"

class CFerien;

// What the calendar needs of a holiday: its first and last day, whether it
// carries the flag letter F and the week type teaching resumes with (0:
// the cycle goes on).
struct CKalenderFerien {
    int m_nVon = 0;
    int m_nBis = 0;
    bool m_bF = false;
    int m_nWocheNach = 0;
};

// A date-picker control as the school year limits it; the interface code
// implements it over its widget.
class IDatumsAuswahl {
public:
    virtual ~IDatumsAuswahl() = default;
    virtual void SetBereich(const CDatum& von, const CDatum& bis) = 0;
};

class CSchuljahr : public CSchuljahrBasis {
public:
    // The start and the end of a school year whose dates are broken.
    static constexpr std::string_view kStandardBeginn = "20050901";
    static constexpr std::string_view kStandardEnde = "20060630";

    // Store the start (end) text and the date read from it. A text of 6
    // characters (yymmdd) gets the century 19, or 20 when its year is below
    // 80; a blank first digit of month or day becomes '0'. A text that is no
    // date shows message 1 and the whole school year falls back to
    // kStandardBeginn .. kStandardEnde. An end more than 365 days after the
    // start does the same. The school-year range takes the start and end.
    void SetBeginnText(std::string_view text);
    void SetEndeText(std::string_view text);

    // True when the yyyymmdd text has a month of 1 to 12, a year of at
    // least 1901 and not both of its characters 3-4 blank. Otherwise message
    // 1 with the text, and start and end become the defaults.
    bool CheckDatumText(std::string_view text);

    // The number of week types from a fixed-width digit field, limited to
    // 0..16.
    void SetWochenTypen(std::string_view text);

    // The first and last week start and the number of school weeks, and
    // today. A start after the school days of its week (the time grid's
    // days) moves to weekday 1 of the next week with message 10101.
    void BerechneWochen();
    // Checks that the school year starts on a school day of its first week
    // and recomputes the week values (BerechneWochen).
    void CheckBeginn() { BerechneWochen(); }

    // ---- Calendar (schuljahr_kalender.cpp) -----------------------------
    // Builds the calendar table from the holidays of the holiday list and
    // the school days per week of the time grid: school week, calendar
    // week, week type (restarted after a holiday by its week after), the
    // holiday and free-day flags and the word and bit of every school day.
    // An end not after the start becomes start + 300 days. The school-year
    // range is recounted.
    void BuildKalender();
    // The same with the holidays and school days per week given.
    void BuildKalender(std::span<const CKalenderFerien> ferien, int schultageProWoche);
    // BuildKalender, then every range of the range list is recounted.
    void Rebuild();
    // BerechneWochen, then the dates of every holiday are carried over the
    // change of the school year (CDatum::Normalize).
    void WochenUndFerien();
    // The first holiday of the list (not deleted, not named ".") that
    // covers a day whose record has the holiday bit; null otherwise.
    [[nodiscard]] CFerien* GetFerien(int tag) const;
    // The calendar week and year of school week `schulwoche`, found among
    // the days 0, 7, 14 ... of the table; both 0 when there is none.
    void GetKWVonSchulwoche(int schulwoche, int& kw, int& jahr) const;
    // Empties the range list, frees the calendar table and clears the
    // built bit.
    void Clear();
    // Limits a date picker to start .. end (flag 1); flag 2 lets it start
    // at the first week start.
    void SetCtrlBereich(IDatumsAuswahl& auswahl, int flags);

    // The school year as a range: from the start to the end, all week types.
    CZeitbereich m_Bereich;

private:
    // Sets the date (start or end) and its text from the 8 characters.
    void SetDatumText(std::string_view text, std::array<char, 8>& ziel, CDatum& datum);
    // Falls back to the default start and end.
    void SetStandard();
    void BereichSetzen();
};

// The one school-year record of the program.
CSchuljahr& TheSchuljahr();
