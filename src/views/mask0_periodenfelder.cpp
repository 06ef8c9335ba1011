// The default field sets of the masks over absences, events, reductions
// and substitutions: every field in column order with its heading; the
// from date (absences, events) sorts the rows.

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

// The substitution set: headings are the lines of one text, in this order.
constexpr int kVtrKopfText = 22190;

struct CVtrFeldDef {
    int id;
    int art;
    char refArt;
};

inline constexpr std::array<CVtrFeldDef, 27> kPeriodenVtrFelder{{
    {12380, CFeld::kZahl, ' '},  {12345, CFeld::kText, ' '},    {12346, CFeld::kText, ' '},
    {12348, CFeld::kText, ' '},  {12362, CFeld::kElement, 'F'}, {12356, CFeld::kElement, 'F'},
    {12361, CFeld::kElement, 'L'}, {12355, CFeld::kElement, 'L'}, {12435, CFeld::kElement, 'K'},
    {12358, CFeld::kElement, 'K'}, {12363, CFeld::kElement, 'R'}, {12357, CFeld::kElement, 'R'},
    {12583, CFeld::kText, ' '},  {12497, CFeld::kText, ' '},    {12565, CFeld::kText, ' '},
    {12364, CFeld::kText, ' '},  {12359, CFeld::kText, ' '},    {12434, CFeld::kCheck, ' '},
    {12463, CFeld::kCheck, ' '}, {12502, CFeld::kZahl, ' '},    {12553, CFeld::kCheck, ' '},
    {12688, CFeld::kText, ' '},  {12715, CFeld::kCheck, ' '},   {13143, CFeld::kText, ' '},
    {13141, CFeld::kCheck, ' '}, {13180, CFeld::kText, ' '},    {12784, CFeld::kText, ' '},
}};

}  // namespace

void CMask0::AddVtrFelder()
{
    int zeile = 1;
    for (const CVtrFeldDef& def : kPeriodenVtrFelder) {
        const int position = AddFeld(def.id, def.art, kVtrKopfText, zeile++, 0);
        GetFeld(position)->m_cRefArt = def.refArt;
    }
}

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
