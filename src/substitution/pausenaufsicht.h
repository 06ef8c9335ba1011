#pragma once
// The break supervision of one element at one break of one day, as the
// published week pages show it: the regular supervision of the corridors'
// supervision entries, a substitution of it, or a cancelled one.

#include <optional>
#include <string>

class CElement;
struct CAufsichtEintrag;

struct CPausenEintrag {
    static constexpr int kRegulaer = 0;   // regular supervision: the other element
    static constexpr int kVertretung = 1; // substitution: the substitute
    static constexpr int kEntfall = 2;    // cancelled
    int nArt = kRegulaer;
    const CElement* pElement = nullptr;
};

// The entry of `element` (a teacher or a corridor) on day number `tag` at
// break `pause` (from 1): for a teacher the corridor supervised, for a
// corridor the supervising teacher. On a date a supervision substitution
// comes first: for a teacher the corridor it supervises instead, for a
// corridor its substitute, or the cancellation. None when the element has
// no supervision then.
[[nodiscard]] std::optional<CPausenEintrag> GetPausenEintrag(CElement* element, int tag, int pause);

// The break-supervision text of a teacher or corridor at weekday `tag` and
// break `pause` for the timetable and teacher cells: the other element's
// short name (long name with `lang`). With a date (day number, 0 for none)
// a supervision substitution of a teacher gives "! " and its corridor, a
// stand-by substitution "! -- "; a corridor's substitution "! " and the
// substitute.
[[nodiscard]] std::string PausenaufsichtText(const CElement* element, int tag, int pause, int datum, bool lang);
// The same for a teacher, as the teacher view names it.
[[nodiscard]] inline std::string LehrerAufsichtText(const CElement* lehrer, int tag, int pause, int datum)
{
    return PausenaufsichtText(lehrer, tag, pause, datum, false);
}

// The supervision entry of the corridor at weekday `tag` and break `pause`
// in the current period (its teacher may be none); null when there is none.
[[nodiscard]] const CAufsichtEintrag* PausenaufsichtSuchen(const CElement* gang, int tag, int pause);
