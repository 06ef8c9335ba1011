#pragma once
// The rules of the minute time-request window that need no window: the
// blocked spans of an element edited through a map of five-minute steps,
// the time columns of the grid and where a span falls into them, and the
// bounds of the span dialog.

#include <cstdint>
#include <vector>

class CZeitSpannen;
class CZeitraster;

// The earliest and the latest minute of each day of the time grid.
struct CMinutTage {
    struct STag {
        int beginn = 0;
        int ende = 0;
    };
    std::vector<STag> tage;  // index = day 1 .. D; entry 0 unused

    [[nodiscard]] int Anzahl() const { return tage.empty() ? 0 : static_cast<int>(tage.size()) - 1; }
    [[nodiscard]] const STag& Tag(int tag) const { return tage.at(static_cast<std::size_t>(tag)); }
    [[nodiscard]] static CMinutTage Aus(const CZeitraster& raster);
};

// The five-minute map of one element over every day of the time grid: a
// step is blocked when any minute of it lies in a span.
class CMinutKarte {
public:
    static constexpr int kSchritt = 5;
    static constexpr int kMinuten = 1500;  // minutes 0 .. 1499 of a day

    explicit CMinutKarte(int tage);
    // The map of the spans (spans of days beyond the map are left out).
    void AusSpannen(const CZeitSpannen& spannen);
    // Every minute of [von, bis) of the day blocked or freed.
    void Setzen(int tag, int von, int bis, bool gesperrt);
    [[nodiscard]] bool Gesperrt(int tag, int minute) const;
    // The spans of the map, day by day in time order, each day scanned from
    // its earliest to its latest minute; a span still open at the latest
    // minute ends there.
    void NachSpannen(CZeitSpannen& spannen, const CMinutTage& tage) const;

private:
    int m_nTage = 0;
    std::vector<std::uint8_t> m_aBytes;
};

// Applies a selection to the element's spans: the map is built from the
// spans, the minutes [von, bis) of the day, cut to the day's limits, are
// blocked or freed, and the list is rebuilt from the map.
void MinutSperrenAnwenden(CZeitSpannen& spannen, const CMinutTage& tage, int tag, int von, int bis, bool sperren);

// The time columns of the grid.
struct CMinutSpalten {
    int schritt = 15;      // minutes per column
    int ersteStunde = 0;   // hours * 100 + minutes of the first column
    int ersteMinute = 0;   // first and last full hour in minutes
    int letzteMinute = 0;
    int anzahl = 0;        // time columns
    int ersteSpalte = 1;   // grid column of the first time column

    // The earliest begin rounded down and the latest end rounded up to a
    // full hour.
    [[nodiscard]] static CMinutSpalten Aus(const CMinutTage& tage, int schritt);
    // The minute at which a time column (grid column) begins.
    [[nodiscard]] int Beginn(int spalte) const { return ersteMinute + (spalte - ersteSpalte) * schritt; }
};

// Where a span falls into the time columns: whole cells from `von` to `bis`
// (none when bis < von), a cell filled from the right by `flutVonProzent`
// (negative) and one filled from the left by `flutBisProzent`.
struct SMinutZellen {
    int von = 0;
    int bis = -1;
    int flutVonZelle = 0;
    int flutVonProzent = 0;
    int flutBisZelle = 0;
    int flutBisProzent = 0;
};
[[nodiscard]] SMinutZellen MinutSpanneZellen(const CMinutSpalten& spalten, int beginn, int ende);

// The values of the span dialog: begin and duration of a span of one day,
// bounded by the day's limits.
class CSperrSpanneWerte {
public:
    CSperrSpanneWerte(int beginn, int ende, int tagBeginn, int tagEnde);

    [[nodiscard]] int Beginn() const { return m_nBeginn; }
    [[nodiscard]] int Dauer() const { return m_nDauer; }
    [[nodiscard]] int Ende() const { return m_nBeginn + m_nDauer; }
    // A typed begin or duration is taken only when the span stays inside
    // the day; false when it was refused.
    bool SetBeginn(int beginn);
    bool SetDauer(int dauer);
    // The spins step the begin or the duration and stop at the day's limits.
    void SpinBeginn(int schritt);
    void SpinDauer(int schritt);

private:
    int m_nBeginn;
    int m_nDauer;
    int m_nTagBeginn;
    int m_nTagEnde;
};
