#pragma once
// CAbsenzTag: one day of one absence. The absence makes and owns it; the
// calendar day lists it. It collects the substitutions of the absence on
// that day and the absence's first and last period on it. When the
// calendar day goes away first, the entry forgets it (m_pTag null).

#include <cstdint>
#include <vector>

class CAbsenz;
class CElement;
class CKalTag;
class CVertretung;

struct CAbsenzTag {
    // m_nFlags bit: the entry was removed.
    static constexpr std::uint8_t kEntfernt = 0x02;

    // Kind letter of the absent element ('K' class, 'L' teacher, 'R' room);
    // 0 without element.
    [[nodiscard]] char GetArt() const;
    // The first and last period of the absence on the day. A period that
    // leaves the entry detaches its substitutions from the entry and the
    // absence; a period that joins collects the absence's substitutions of
    // the day held for it. The substitution planning defines them, which
    // owns the substitutions.
    void SetErsteStunde(int stunde);
    void SetLetzteStunde(int stunde);
    void SetStunden(int erste, int letzte);
    // The entry's substitutions that are not deleted and the open ones
    // among them, by mode: 'L' teacher (no substitute, not cancelled or
    // released and needing one), 'R' room (a room substitution without
    // room), otherwise class (neither cancelled nor released).
    void ZaehleVertretungen(char modus, int& anzahl, int& offen) const;
    // The lessons the entry releases: its releases and class cancellations.
    [[nodiscard]] int ZaehleFreigesetzte() const;

    std::vector<CVertretung*> m_Vertretungen;  // not owned
    std::uint8_t m_nFlags = 0;
    std::uint8_t m_nErsteStunde = 1;
    std::uint8_t m_nLetzteStunde = 1;
    CKalTag* m_pTag = nullptr;
    CAbsenz* m_pAbsenz = nullptr;
    // Copied from the absence, which the calendar does not know: its
    // element and whether it belongs to an absence range.
    CElement* m_pElement = nullptr;  // not owned
    bool m_bZeitraum = false;
};
