#pragma once
// CUntStdListe: a lesson's placements in the minute timetable, each an
// entry with a day, a start and a length, owned by the list, with the
// minutes the lesson must be placed per week.

#include <cstdint>
#include <memory>
#include <vector>

#include "model/untstd.h"

class CUntStdListe {
public:
    // Empty; every header value 0.
    CUntStdListe() = default;
    CUntStdListe(const CUntStdListe&) = delete;
    CUntStdListe& operator=(const CUntStdListe&) = delete;

    // Deletes every entry.
    void Clear() { m_apStd.clear(); }
    // Header values 0, no entries.
    void Reset()
    {
        Clear();
        m_nKopf1 = 0;
        m_nSpanne = 0;
        m_nKopf2 = 0;
        m_nKopf3 = 0;
        m_nMinuten = 0;
        m_nMinutenGesamt = 0;
        m_nPauseVor = 0;
        m_nPauseNach = 0;
        m_nMinutenProStd = 0;
    }
    // Reset, then the source's header values and a copy of each entry.
    void CopyFrom(const CUntStdListe& quelle);
    // The source's header values; the entries stay.
    void CopyKopf(const CUntStdListe& quelle);
    // Equal header values (the entries and the values derived from the
    // subjects are not compared).
    [[nodiscard]] bool IsEqual(const CUntStdListe& other) const;
    // Both absent, or both there with equal header values.
    [[nodiscard]] static bool IsEqual(const CUntStdListe* a, const CUntStdListe* b)
    {
        if (a == nullptr || b == nullptr) return a == b;
        return a->IsEqual(*b);
    }

    // The minutes of the entries that have a day.
    [[nodiscard]] int VerplanteMinuten() const;

    // A new entry appended to the list.
    CUntStd& Add(const CUntStd& std = CUntStd());
    [[nodiscard]] int GetAnzahl() const { return static_cast<int>(m_apStd.size()); }
    // Entry n, or null.
    [[nodiscard]] CUntStd* GetAt(int n) const
    {
        return n >= 0 && static_cast<std::size_t>(n) < m_apStd.size() ? m_apStd[static_cast<std::size_t>(n)].get()
                                                                        : nullptr;
    }

    std::vector<std::unique_ptr<CUntStd>> m_apStd;
    std::uint16_t m_nKopf1 = 0;          // first header value
    std::int16_t m_nSpanne = 0;          // default span length: the length of the first entry read
    std::uint32_t m_nKopf2 = 0;          // second header value
    std::uint16_t m_nKopf3 = 0;          // third header value
    std::int16_t m_nMinuten = 0;         // minutes per week the lesson must be placed; 0 = no requirement
    std::int32_t m_nMinutenGesamt = 0;   // the lesson record's second minute total
    // From the lesson's subjects when the minute time grid is set up: the
    // largest pauses before and after, and the minutes of one lesson (else
    // the time grid's lesson length).
    std::int16_t m_nPauseVor = 0;
    std::int16_t m_nPauseNach = 0;
    std::int16_t m_nMinutenProStd = 0;
};
