#pragma once
// The break supervision of one element at one break of one day, as the
// published week pages show it: the regular supervision of the corridors'
// supervision entries, a substitution of it, or a cancelled one.

#include <optional>

class CElement;

struct CPausenEintrag {
    static constexpr int kRegulaer = 0;   // regular supervision: the other element
    static constexpr int kVertretung = 1; // substitution: the substitute
    static constexpr int kEntfall = 2;    // cancelled
    int nArt = kRegulaer;
    const CElement* pElement = nullptr;
};

// The entry of `element` (a teacher or a corridor) on day number `tag` at
// break `pause` (from 1): for a teacher the corridor supervised, for a
// corridor the supervising teacher. None when the element has no
// supervision then.
// Gap: substitutions and cancellations of supervisions come with the
// substitution planning; until then every entry is the regular one.
[[nodiscard]] std::optional<CPausenEintrag> GetPausenEintrag(CElement* element, int tag, int pause);
