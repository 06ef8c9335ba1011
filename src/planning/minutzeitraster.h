#pragma once
// CMinutZeitraster: the values of the minute time-grid dialog: copies of
// the six settings of the minute timetable and of the minutes of the days
// 0 to 7 (start, end, lunch start, lunch end). Typed values are parsed and
// clamped here; OK (Uebernehmen) writes them back.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class CMinutZeitraster {
public:
    // The six values in the dialog's order.
    enum Wert : std::size_t { kStdLaenge, kKlaPause, kLePause, kRaumPause, kKlaPauseMax, kWegezeit, kWerte };
    static constexpr std::array<int, kWerte> kMaximum{60, 24, 24, 24, 120, 24};
    // The day records the dialog edits and their four minutes.
    static constexpr int kTage = 8;
    static constexpr int kSpalten = 4;
    // A school day without a valid range gets 8.00 to 16.00.
    static constexpr int kStandardBeginn = 8 * 60;
    static constexpr int kStandardEnde = 16 * 60;

    // Copies of the settings and of the time grid's day records.
    void Laden();
    // The settings go back, the day records 0 to 7 too (day 0 and the days
    // beyond the week as day 1; a school day without a valid range gets
    // 8.00 to 16.00), and the earliest start and latest end are computed
    // again over the school days.
    void Uebernehmen() const;

    [[nodiscard]] int GetWert(Wert wert) const { return m_aWerte[wert]; }
    // "h.mm" of the value.
    [[nodiscard]] std::string WertText(Wert wert) const;
    // The typed text as a time, clamped into the value's range.
    void WertEingabe(Wert wert, std::string_view text);

    [[nodiscard]] int GetMinute(int tag, int spalte) const;
    // "h.mm" of a day's minute (spalte 0 start .. 3 lunch end).
    [[nodiscard]] std::string ZellText(int tag, int spalte) const;
    // A time typed into a day's cell; false (the old value stays) when it
    // is no valid time.
    bool ZellEingabe(int tag, int spalte, std::string_view text);

private:
    std::array<int, kWerte> m_aWerte{};
    std::array<std::array<std::int16_t, kSpalten>, kTage> m_aTage{};
};
