#pragma once
// What the values and the views count of substitution planning: the counted
// substitutions of an element in a day range, by counter kind. Header only:
// the registered counter answers, and without one there are no
// substitutions and every count is 0.
// The substitution manager registers its counter here.

#include "base/programm.h"

class CElement;

class CVertretungsZaehler {
public:
    // Counter kind 0: every substitution that counts (an empty kind
    // filter); other kinds are the counters of the substitution accounting
    // (1 substitutions, 2 the ones set off against them).
    static constexpr int kAlle = 0;

    virtual ~CVertretungsZaehler() = default;
    // The substitutions of the element from `vonTag` to `bisTag` (both
    // included) that are not deleted and count, of the counter kind.
    [[nodiscard]] virtual int Zaehle(const CElement& element, int vonTag, int bisTag, int art) const = 0;
};

// Registers the counter (not owned; null removes it).
inline void SetVertretungsZaehler(CVertretungsZaehler* zaehler) { TheDienste().Set<CVertretungsZaehler>(zaehler); }

// The registered counter's answer; 0 without one.
inline int ZaehleElementVertretungen(const CElement& element, int vonTag, int bisTag, int art)
{
    const CVertretungsZaehler* zaehler = TheDienste().Get<CVertretungsZaehler>();
    return zaehler != nullptr ? zaehler->Zaehle(element, vonTag, bisTag, art) : 0;
}
