#pragma once
// CZeitSpannen: an element's blocked spans in the minute timetable, each a
// day of the week (from 1), a start minute and a length in minutes, as the
// data file's "ZM" record stores them; the minute planner builds a span
// from its start and end (VonBis) and tests against its end (Ende). The
// element owns its list; the minute planner reads and edits it.

#include <cstdint>
#include <string_view>
#include <vector>

class CAsciZeilen;

struct CZeitSpanne {
    std::uint16_t m_nTag = 0;
    std::uint16_t m_nBeginn = 0;  // minute of the day
    std::uint16_t m_nLaenge = 0;  // minutes

    // The span of a day from its first blocked minute to the minute after
    // its last one (an end before the start gives an empty span).
    [[nodiscard]] static CZeitSpanne VonBis(int tag, int beginn, int ende)
    {
        return {static_cast<std::uint16_t>(tag), static_cast<std::uint16_t>(beginn),
                static_cast<std::uint16_t>(ende > beginn ? ende - beginn : 0)};
    }
    // The minute after the last blocked minute.
    [[nodiscard]] int Ende() const { return m_nBeginn + m_nLaenge; }

    friend bool operator==(const CZeitSpanne&, const CZeitSpanne&) = default;
};

class CZeitSpannen {
public:
    // The same spans in the same order (two empty lists are equal).
    [[nodiscard]] bool IsEqual(const CZeitSpannen& other) const { return m_aSpannen == other.m_aSpannen; }

    // A span of the day overlaps [von, bis) (minutes of the day).
    [[nodiscard]] bool Sperrt(int tag, int von, int bis) const;

    // The data file's "ZM" record, when the list has spans: from the comma
    // at column 8 one field of 11 characters per span whose day lies in the
    // week, "d-hhmm-hhmm" (day digit, start, length; hours and minutes
    // right-aligned, blank for 0), as many as fit in 708 columns.
    void WriteRecord(CAsciZeilen& zeilen) const;
    // Appends the spans of a "ZM" record (fields counted from column 7, at
    // most 49); the first field whose second character is not '-' ends it.
    void ReadZM(std::string_view line);

    std::vector<CZeitSpanne> m_aSpannen;
};
