#pragma once
// CFerien: a holiday, a named date range of the school year (holidays,
// bridging days), kept in the holiday list (the element list of kind 'I').
// The school-year calendar flags its days as free of lessons and restarts
// the week-type cycle after it. A holiday has no kind letter of its own (it
// stays 0); of the common element fields it uses the names, the flag bytes
// and the element number. The data file keeps each holiday in an "FE"
// record; the flag letter F marks a holiday of its own kind.

#include <cstdint>
#include <string_view>

#include "base/datum.h"
#include "model/element.h"

class CElListe;

class CFerien : public CElement {
public:
    // Both dates empty, every field from flag byte 1 on cleared.
    CFerien();

    // Clears every field from flag byte 1 on: flags, links, factor, number,
    // colours, kind letter, factor text and the holiday's own fields.
    void Reset() override;
    // A holiday keeps nothing that ClearData would clear.
    void ClearData() override {}
    // Flag F exactly when the text holds the letter F.
    void WriteFlagLetters(std::string& text) const override;
    void ReadFlagLetters(std::string_view text) override;

    // Takes the names, the dates, the flag bytes (the deleted bit with
    // them), the week after, the element number and flag F of the source.
    void CopyFerien(const CFerien& quelle);

    CDatum m_Von;                // first day; empty when not given
    CDatum m_Bis;                // last day
    std::uint8_t m_nWocheNach = 0;  // the week type in which teaching resumes (1 = A ...)
    std::int32_t m_nFlagF = 0;   // 1 with the flag letter F
};

// The holiday list of the program.
CElListe& TheFerienListe();

// The data file's "FE" record: a holiday read from the line joins the
// holiday list only when it has a from date, that date lies after the first
// day of the school year, and no holiday of the list has the same from and
// to day; otherwise it is dropped. Returns the holiday kept, or null.
CFerien* ReadFerienSatz(std::string_view line);

// FindOrCreateFerien flag: a deleted holiday of the name comes back.
inline constexpr int kFerienWiederbeleben = 0x04;

// The holiday with the (trimmed) short name. With flag 4 a deleted one of
// that name is revived first; when there is none that is not deleted, a new
// holiday of that name is appended. Null for an empty name.
CFerien* FindOrCreateFerien(std::string_view name, int flags);
