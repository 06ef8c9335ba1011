#pragma once
// CGang: a corridor of the break supervision (kind letter 'H') with its
// supervision entries: which teacher supervises it at which break of which
// weekday in which period of the school year. Its time requests count the
// supervisors wanted per slot. The entries are walked with StartAufsicht
// and NaeAufsicht and kept in order by SortAufsichten.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/element.h"

// One break-supervision entry of a corridor.
struct CAufsichtEintrag {
    static constexpr std::uint8_t kGeloescht = 0x01;  // skipped everywhere, not written
    static constexpr std::uint8_t kStandardArt = 10;

    [[nodiscard]] bool IsGeloescht() const { return (m_nFlags & kGeloescht) != 0; }

    std::string m_strName;             // short name of the supervising teacher as stored
    std::uint8_t m_nFlags = 0;
    std::uint8_t m_nArt = kStandardArt;  // carried with the entry
    std::uint8_t m_nPeriode = 0;       // period of the school year the entry belongs to
    std::uint8_t m_nReserviert = 0;    // carried with the entry
    std::uint16_t m_nWochentag = 0;    // 1 to 7; 0 = empty entry
    std::uint16_t m_nPause = 0;        // the break: position of the supervision within the day
    CElement* m_pElement = nullptr;    // the supervising teacher, resolved from the name; not owned
};

class CGang : public CElement {
public:
    // StartAufsicht option: entries of every period.
    static constexpr int kAllePerioden = 0x01;

    CGang();

    // ---- Virtual operations ---------------------------------------------

    // The element copy, then copies of the source's entries (whole entries,
    // flags included) in place of the old ones, and the walk's state.
    void CopyFrom(const CElement& source, int flags) override;
    // The element's ClearData, then the entries are emptied.
    void ClearData() override;
    // The element links, then every entry without a teacher (or with a
    // deleted one) looks its name up in the teacher list.
    void ResolveRefs() override;
    // The kind letter; no entries, the walk's state cleared.
    void Reset() override;

    // ---- The supervision entries ----------------------------------------

    // Starts a walk over the entries. `tag`: 0 any day, 1 to 7 a weekday,
    // above 7 a day number (the entries of that date's weekday and period);
    // `pause`: 0 any break; `lehrer`: null any teacher, else the entries of
    // that teacher's short name; option kAllePerioden: entries of every
    // period, otherwise those of the current period (or the date's).
    void StartAufsicht(int tag, int pause, const CElement* lehrer, int optionen);
    // The next entry of the walk that passes the filters; null at the end.
    // Deleted and empty entries (weekday 0) are always passed over.
    CAufsichtEintrag* NaeAufsicht();
    // Orders the entries by weekday, break, period and teacher short name
    // (byte-wise); an entry without a teacher comes before one with a
    // teacher. Entries equal in all of these keep their order.
    void SortAufsichten();
    // Appends an entry of kind 10 for the element (null: none) at `wochentag`
    // with `wert` as its break. When the walk's day is a date (above 7) the
    // entry takes that date's weekday and period, otherwise the weekday
    // given and the current period. The new entry is returned.
    CAufsichtEintrag& AddAufsichtEintrag(CElement* element, int wochentag, int wert);
    // The index of the entry of the current period at day and break whose
    // teacher is `lehrer` (null: an entry without teacher); a new entry when
    // there is none.
    int FindOrCreateAufsicht(CElement* lehrer, int tag, int pause);

    std::vector<CAufsichtEintrag> m_aAufsichten;

    // The walk's state.
    int m_nTagFilter = 0;
    int m_nAufsichtIndex = -1;
    int m_nPauseFilter = 0;
    const CElement* m_pLehrerFilter = nullptr;
    int m_nAufsichtOptionen = 0;

private:
    void ResetGang();

public:
    // ---- room, subject, corridor and group records ----
    char m_cDisloz = ' ';  // dislocation mark of the corridor, blank for none
    // ---- end room, subject, corridor and group records ----
};
