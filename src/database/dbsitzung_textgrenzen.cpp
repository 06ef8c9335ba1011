// The session's limits of typed texts: the mask fields whose text goes into
// a common text column of a table, which keeps only so many characters.

#include <array>
#include <string_view>
#include <utility>

#include "database/dbelement0.h"
#include "database/dbsitzung.h"

namespace {

// Mask field id and the column its text is stored in.
constexpr std::array<std::pair<int, std::string_view>, 5> kFeldSpalten{{
    {12001, "Name"},      // an element's short name
    {12018, "Longname"},  // an element's long name
    {12009, "Text"},      // an element's text
    {12886, "Text"},      // a lesson's text
    {12636, "Text"},      // a coupling line's text
}};

}  // namespace

std::size_t CDbSitzung::TextGrenze(int feldId) const
{
    for (const auto& [feld, spalte] : kFeldSpalten) {
        if (feld == feldId) return CDbElement0::Schnitt(spalte);
    }
    return 0;
}
