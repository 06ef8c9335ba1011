#pragma once
// CPDlgMinutenModell: the minute axis of a planning grid in minute mode. The
// school days lie one after another on one axis of minutes; each day shows
// the part of its minutes that the window's time range leaves, and the axis
// is cut into columns of five minutes after the two heading columns.

#include <vector>

class CZeitraster;

// The column of an axis offset: offset / 5 + 2.
[[nodiscard]] constexpr int MinutenSpalte(int offset) { return offset / 5 + 2; }
// The minutes covered by the columns c1..c2; 0 when c2 < c1.
[[nodiscard]] constexpr int MinutenBreite(int c1, int c2) { return c2 < c1 ? 0 : (c2 - c1 + 1) * 5; }

class CPDlgMinutenModell {
public:
    // One day: the first and the last minute shown, and the axis offsets
    // where the day begins and ends.
    struct Tag {
        int nVon = 0;
        int nBis = 0;
        int nAchseVon = 0;
        int nAchseBis = 0;
    };

    // The days of the grid: each day's minute range (start and end of the
    // day record) narrowed by the window's range `von`..`bis` when that is
    // a range (von < bis; 0, 0 is the whole day). A day without minutes
    // takes no room on the axis.
    void Berechne(const CZeitraster& raster, int von, int bis);

    [[nodiscard]] int GetTage() const { return static_cast<int>(m_aTage.size()); }
    // Day 1..GetTage(); a day outside gives an empty day.
    [[nodiscard]] const Tag& GetTag(int tag) const;
    [[nodiscard]] int Beginn(int tag) const { return GetTag(tag).nVon; }
    [[nodiscard]] int Ende(int tag) const { return GetTag(tag).nBis; }
    // The axis offset of a minute of a day.
    [[nodiscard]] int Achse(int tag, int minute) const { return GetTag(tag).nAchseVon + minute - Beginn(tag); }
    // The minutes of the whole axis.
    [[nodiscard]] int GetGesamt() const { return m_aTage.empty() ? 0 : m_aTage.back().nAchseBis; }
    // Heading columns plus one column per five minutes.
    [[nodiscard]] int GetSpalten() const { return GetGesamt() / 5 + 2; }

    // The column of minute m of day d.
    [[nodiscard]] int SpalteVonZeit(int tag, int minute) const { return Achse(tag, minute) / 5 + 2; }
    // The day and minute of a column: the first day whose axis end reaches
    // the column's offset. False (day 0) when the offset lies beyond the
    // last day.
    bool ZeitVonSpalte(int spalte, int& tag, int& minute) const;

private:
    std::vector<Tag> m_aTage;
};
