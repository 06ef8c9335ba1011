#pragma once
// CElement: the base of every master-data element (class, teacher, room,
// subject ...). So far it holds the short name, the kind letter, the time
// requests and the deleted flag, and answers the element's effective time
// request at a slot or a date.

#include <cstdint>
#include <string>

#include "base/tageswerte.h"
#include "base/zeitwunscharray.h"

class CElement {
public:
    CElement() = default;
    virtual ~CElement() = default;
    CElement(const CElement&) = delete;
    CElement& operator=(const CElement&) = delete;

    // The per-weekday rules of a class, teacher or student; null for the
    // other kinds.
    [[nodiscard]] virtual const CTagesWerte* GetTagesWerte() const { return nullptr; }

    // The time request at slot `position` (1 .. P); for kinds 'K', 'L' and
    // 'T' combined with the per-weekday rules. 0 for position 0 and beyond
    // the slots.
    [[nodiscard]] std::uint8_t GetZeitwunsch(int position) const;
    // The time request at period `periode` of the weekday of day `tag`.
    [[nodiscard]] std::uint8_t GetZeitwunschAmTag(int tag, int periode) const;

    // Flag byte 2 bits.
    static constexpr std::uint8_t kGeloescht = 0x01;

    [[nodiscard]] bool IsGeloescht() const { return (m_nFlags2 & kGeloescht) != 0; }

    std::string m_strName;          // short name: the key within the element's list
    CZeitwunschArray m_Zeitwunsch;  // time requests
    std::uint8_t m_nFlags2 = 0;     // flag byte 2
    char m_cArt = ' ';              // kind letter
};
