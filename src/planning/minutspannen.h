#pragma once
// CSpannenArray: the free spans of the lesson being planned in the minute
// grid, per day the times at which it could still go. The grid starts with
// each day's whole shown range and cuts out what the lesson's classes,
// students and teachers already have; a span shorter than 3 minutes is
// no span.

#include <vector>

struct CFreieSpanne {
    int nTag = 0;
    int nAchse = 0;   // axis offset of the span's start
    int nBeginn = 0;  // first free minute
    int nEnde = 0;    // minute after the last free minute
};

class CSpannenArray {
public:
    static constexpr int kMinLaenge = 3;

    void Leeren() { m_aSpannen.clear(); }
    // Appends a span unless it is shorter than 3 minutes.
    void Anhaengen(const CFreieSpanne& spanne);
    // Cuts [von, bis) out of the spans of the day.
    void CutFreeSpan(int tag, int von, int bis);
    [[nodiscard]] const std::vector<CFreieSpanne>& Spannen() const { return m_aSpannen; }
    [[nodiscard]] std::vector<CFreieSpanne>& Spannen() { return m_aSpannen; }

private:
    std::vector<CFreieSpanne> m_aSpannen;
};

// Clips [von, bis) to the shown range [tagVon, tagBis) of a day; false when
// nothing overlaps.
bool ClipToDay(int& von, int& bis, int tagVon, int tagBis);
