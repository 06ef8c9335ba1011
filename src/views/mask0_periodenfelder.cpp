// The default field sets of the masks over absences, events and
// reductions: every field in column order with its heading; the from date
// (absences, events) sorts the rows.

#include <array>

#include "model/feld.h"
#include "views/detail/maskfeldsaetze.h"
#include "views/mask0.h"

namespace {

using maskfeldsaetze::CFeldDef;

inline constexpr std::array<CFeldDef, 8> kPeriodenAbsenzFelder{{
    {12306, CFeld::kZahl, 22120, 2, 0},
    {12304, CFeld::kElement, 6021, 2, 0},
    {12310, CFeld::kDatum, 22121, 2, 0},
    {12432, CFeld::kText, 22141, 2, 0},
    {12312, CFeld::kDatum, 22122, 2, 0},
    {12433, CFeld::kText, 22142, 2, 0},
    {12315, CFeld::kElement, 22123, 2, 0},
    {12314, CFeld::kText, 22124, 2, 0},
}};

inline constexpr std::array<CFeldDef, 12> kPeriodenVAFelder{{
    {12720, CFeld::kZahl, 22165, 2, 0},
    {12718, CFeld::kText, 6020, 2, 0},
    {12751, CFeld::kText, 22166, 2, 0},
    {12717, CFeld::kText, 6021, 2, 0},
    {12735, CFeld::kText, 6022, 2, 0},
    {12721, CFeld::kDatum, 22121, 2, 0},
    {12727, CFeld::kText, 22141, 2, 0},
    {12724, CFeld::kDatum, 22122, 2, 0},
    {12729, CFeld::kText, 22142, 2, 0},
    {12749, CFeld::kElement, 22123, 2, 0},
    {12748, CFeld::kText, 22124, 2, 0},
    {13129, CFeld::kCheck, 22167, 2, 0},
}};

inline constexpr std::array<CFeldDef, 9> kPeriodenAnrechnungFelder{{
    {13167, CFeld::kZahl, 23410, 2, 0},
    {13168, CFeld::kElement, 6021, 2, 0},
    {13169, CFeld::kElement, 23412, 2, 0},
    {13176, CFeld::kDezimal, 23413, 2, 0},
    {13170, CFeld::kDatum, 23414, 2, 0},
    {13171, CFeld::kDatum, 23415, 2, 0},
    {13172, CFeld::kText, 23416, 2, 0},
    {13173, CFeld::kText, 23417, 2, 0},
    {13174, CFeld::kZahl, 23418, 2, 0},
}};

}  // namespace

void CMask0::AddPeriodenFelder()
{
    using namespace masktyp;
    if (m_nTyp == kAb) {
        AddSatz(kPeriodenAbsenzFelder);
        FindFeldById(12310)->m_nSortNr = 1;
    } else if (m_nTyp == kWv) {
        AddSatz(kPeriodenVAFelder);
        FindFeldById(12721)->m_nSortNr = 1;
    } else if (m_nTyp == kLR) {
        AddSatz(kPeriodenAnrechnungFelder);
    }
}
