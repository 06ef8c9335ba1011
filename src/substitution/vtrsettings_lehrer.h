#pragma once
// What the teacher's substitution page shows beside its two edits: the
// counting range and the teacher's counters, each a number followed by a
// blank and its caption.

#include <string>
#include <vector>

class CLe;

namespace vtrsettings {

// The label of the paid substitutions; shown only while they are counted.
inline constexpr int kLeBezahlt = 12919;

struct CLeVtrZeile {
    int nId = 0;  // the label's control
    std::string strText;
};

// In the page's order: the counting range (12973), the year counter
// (13106), the year counter of break supervisions (13217), care duties
// (13107), substitutions (12560), cancellations (12561), the balance
// (12562), the value corrections in the counting range (12974), the weekly
// stand-by periods (13022), supervision substitutions (12754) and, while
// paid substitutions are counted, the paid substitutions (12919).
[[nodiscard]] std::vector<CLeVtrZeile> LeVtrZeilen(CLe& lehrer);

// "Zähler neu rechnen": the teacher's counters are counted again when next
// asked for.
void LeZaehlerNeu(CLe& lehrer);

}  // namespace vtrsettings
