#pragma once
// The values of the settings object that the lessons read and the settings
// object does not hold yet: the current lesson, the six current elements of
// the views and the Austrian school type. They stand in until the settings
// object carries them.

#include <array>
#include <span>
#include <string>

class CElement;
class CUnt;

namespace einstellungswerte {

// The program's current lesson; may be null.
CUnt*& AktUnt();
// The six current elements; empty entries are null.
std::array<CElement*, 6>& AktElemente();
// True when one of the six current elements (an empty one as null) stands
// in the array.
template <class T>
bool HatAktElementIn(std::span<T* const> elemente)
{
    for (const CElement* akt : AktElemente()) {
        for (const T* element : elemente) {
            if (static_cast<const CElement*>(element) == akt) return true;
        }
    }
    return false;
}
// The school type text of an Austrian school ("HS", "BS", ...).
std::string& SchulartText();
// 0 unless the country is "AT"; then the school type trimmed and in upper
// case: "HS" 2, "BS" 3, "FHS" 0, any other 1.
int GetSchulart();

}  // namespace einstellungswerte
