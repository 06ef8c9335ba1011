#pragma once
// CEinstWahlWerte: what the range page of a timetable format decides
// without a screen. It holds the page's values (the two rows of the week
// range, the date range, the one-day and whole-period flags, the four
// quick-choice states and which of them are offered) and applies the
// page's rules: the quick choices, stepping and typing a date, the week
// correction, and storing into the format.

#include <array>
#include <optional>
#include <string>

#include "base/zeitbereich.h"

class CStp;

// The situation the page opens in.
struct SEinstWahlLage {
    bool bVertretung = false;  // substitution-planning mode
    bool bMinuten = false;     // the minute timetable is active
    int nPerioden = 1;         // timetable periods of the school year
    std::optional<CPeriodenSpanne> periode;  // the current period
    // The situation of the open document and the program.
    [[nodiscard]] static SEinstWahlLage Aktuell();
};

class CEinstWahlWerte {
public:
    // The quick choices.
    enum Schnell : int { kSchuljahr = 0, kWoche = 1, kPeriode = 2, kEinTag = 3 };
    // Their states.
    static constexpr int kGewaehlt = 0;
    static constexpr int kNichtGewaehlt = -1;
    // Messages.
    static constexpr int kMeldungVonBis = 6;
    static constexpr int kMeldungVertretung = 10129;
    static constexpr int kMeldungKorrektur = 10153;

    // The values of the format, the school year's bounds and which quick
    // choices are offered; flags the format may not keep are cleared.
    void Laden(CStp& stp, const SEinstWahlLage& lage);

    // The quick-choice states from the dates; with the whole-period flag
    // the dates become the current period's.
    void UpdateDates();
    // The quick choices; each ends with UpdateDates.
    void GanzesSchuljahr();
    void EineWoche();
    void EinTag();
    void GanzePeriode();
    // A step of a date's arrows: a day with the one-day flag, else a week.
    void Spin(bool bisDatum, int delta);
    // A date chosen in its field.
    void NeuesVonDatum(int tag);
    void NeuesBisDatum(int tag);

    // Row 1 or row 2 holds a from value above its to value: message 6 with
    // the row's two texts, and 0. Otherwise the rows, dates and flags go
    // into the format, and 1.
    int Speichern(CStp& stp, const std::array<std::string, 2>& texte1, const std::array<std::string, 2>& texte2) const;

    // Row 1: periods of the day (minute timetable: times of day); row 2:
    // hours of the week (minute timetable: days).
    std::array<int, 2> aZeile1{};
    std::array<int, 2> aZeile2{};
    int nVonTag = 0;
    int nBisTag = 0;
    bool bEinTag = false;
    bool bGanzePeriode = false;
    std::array<int, 4> aSchnell{kNichtGewaehlt, kNichtGewaehlt, kNichtGewaehlt, kNichtGewaehlt};
    // Offered (enabled) and shown quick choices.
    std::array<bool, 4> aAn{true, true, true, true};
    std::array<bool, 4> aSichtbar{true, true, true, true};

    // The school year's first and last day and the first days of its
    // first and last whole week.
    int nErsterTag = 0;
    int nLetzterTag = 0;
    int nErsteWoche = 0;
    int nLetzteWoche = 0;

    SEinstWahlLage m_Lage;
    int m_nFormat = 10;

private:
    void WochenKorrektur();
};

// The corrections of a date range to a whole week in this run of the
// program; every second one from the third on shows message 10153.
int& EinstWahlKorrekturen();

// The day information shown under a date: weekday, calendar week, school
// week and whether the day lies outside the school year or in holidays.
[[nodiscard]] std::array<std::string, 4> EinstWahlTagInfo(int tag);
