#pragma once
// CGru: a lesson group (kind letter 'G'): the period of time in which its
// lessons take place, given by a from and a to date, interruption ranges
// and the week types. Dates that were not given follow the school year.

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/datum.h"
#include "base/zeitbereich.h"
#include "model/element.h"

class CGru : public CElement {
public:
    // m_nDatumFlags bits: the date was not given (the school year's applies).
    static constexpr std::uint8_t kBisLeer = 0x01;
    static constexpr std::uint8_t kVonLeer = 0x02;

    // The group runs through the whole school year.
    CGru();
    // The base constructor, then CopyFrom.
    CGru(const CGru& quelle);
    CGru& operator=(const CGru& quelle);

    // ---- Virtual operations ---------------------------------------------

    // The element copy, then the dates, the interruption ranges and the
    // date flags and week types.
    void CopyFrom(const CElement& source, int flags) override;
    // Dates that were not given take the new school year's start or end;
    // the others and the interruption ranges are carried over.
    void AdjustDates() override;
    // The element's ClearData, then the interruption ranges are emptied.
    void ClearData() override;
    // The kind letter; the school year's start and end, both marked not
    // given; no interruptions, all week types.
    void Reset() override;

    // ---- Operations -----------------------------------------------------

    // The same kind, the same from and to days and date flags, and the same
    // interruption ranges in any order.
    [[nodiscard]] bool IsSameZeitraum(const CGru& other) const;
    // Makes `bereich` the group's period of time: the school year limited
    // to the group's dates, the group's week types (all when it has none)
    // and its interruptions; the range is then recounted.
    void SetZeitbereich(CZeitbereich& bereich) const;

    // ---- Week types -----------------------------------------------------

    // The set bits among the first n bits of the week-type mask (from bit
    // 15 down), n the calendar's number of week types; 0 when n is below 1.
    [[nodiscard]] int AnzahlWochentypen() const;
    // 1 when the group has an interruption range that starts on or before
    // `vonTag` and ends on or after `bisTag`; 0 for no group or no ranges.
    [[nodiscard]] static int UmfasstZeitraum(const CGru* gru, int vonTag, int bisTag);
    // 1 when the group's lessons take place in the week of `tag`: always
    // without a group, with at most one week type, or with a mask of 0 or
    // all ones; otherwise when the mask has the bit of the day's week type
    // (a letter outside 'A' to 'P' has none).
    [[nodiscard]] static int GiltAmTag(const CGru* gru, int tag);

    // ---- Fields ---------------------------------------------------------

    CDatum m_Von;
    CDatum m_Bis;
    std::vector<CTeilbereich> m_aUnterbrechungen;  // interruption ranges
    std::uint8_t m_nByte = 0;            // carried with the group
    std::uint8_t m_nDatumFlags = kVonLeer | kBisLeer;
    std::uint16_t m_nWochentypen = 0;    // bit 15 'A', bit 14 'B' ...; 0 = all week types

private:
    void ResetGru();
};
