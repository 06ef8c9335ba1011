#pragma once
// CDbZeitmessung: the timing counters of the database mode, which the sync
// cycle, the login and the logout feed with durations (counter 6 "Total"
// runs from the end of a login to the logout), and the statistics table
// over them that the timing dialog shows. The counters only grow while the
// session lives; times are milliseconds of a clock that wraps at 32 bits.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CDbZeitmessung {
public:
    static constexpr int kSlots = 7;
    static constexpr int kOhneDatenbank = 5;
    static constexpr int kGesamt = 6;
    // Measure flag: start; without it the call stops.
    static constexpr int kStart = 1;
    // The statistics table: two heading rows, one row per counter.
    static constexpr int kZeilen = 9;
    static constexpr int kSpalten = 7;

    struct CZaehler {
        std::int32_t start = 0;  // the running measurement's start, 0 none
        std::int32_t ende = 0;
        std::int32_t letzte = 0;
        std::int32_t minimum = 0;  // 9999999 before the first measurement
        std::int32_t maximum = 0;
        std::int32_t anzahl = 0;
        std::int32_t summe = 0;
    };

    // Starts (kStart; a running measurement starts again) or stops counter
    // k at the clock's time. 1 when something was recorded: a start, or a
    // stop of a running measurement that lasted at least a millisecond.
    int Measure(int k, int flags);
    int Measure(int k, int flags, std::uint32_t jetzt);
    // The clock's time in milliseconds.
    [[nodiscard]] static std::uint32_t Jetzt();
    void Start(int k) { Measure(k, kStart); }
    // True when the stop recorded a duration.
    bool Stop(int k) { return Measure(k, 0) == 1; }

    [[nodiscard]] const CZaehler& Zaehler(int k) const;
    // The counter's label ("Asynchron Write" ... "Total").
    [[nodiscard]] static const char* Bezeichnung(int k);
    // The statistics as the dialog's grid shows them: kZeilen x kSpalten
    // texts, counts and seconds with the setting's decimals (at most 3),
    // the share of "Total" in percent; "No Database" holds the time not
    // spent in the counters 0 to 5.
    [[nodiscard]] std::vector<std::vector<std::string>> Tabelle() const;

    // The statistics dialog, modal (nothing without an interface).
    void DialogZeigen() const;

private:
    std::array<CZaehler, kSlots> m_Zaehler{};
};
