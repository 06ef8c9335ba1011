#pragma once
// CElement: the base of every master-data element (class, teacher, room,
// subject ...). So far it holds the kind letter and the time requests, and
// answers the element's effective time request at a slot or a date.

#include <cstdint>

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

    CZeitwunschArray m_Zeitwunsch;  // time requests
    char m_cArt = ' ';              // kind letter
};
