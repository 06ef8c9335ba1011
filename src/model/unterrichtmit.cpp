#include "model/unterrichtmit.h"

#include <algorithm>

#include "model/stpel.h"
#include "model/unt.h"

bool HatUnterrichtMit(const CElement& lehrer, const CElement& element)
{
    const auto* stpEl = dynamic_cast<const CStpEl*>(&lehrer);
    if (stpEl == nullptr) return false;
    return std::any_of(stpEl->m_apUnterrichte.begin(), stpEl->m_apUnterrichte.end(), [&element](const CUnt* unt) {
        return unt != nullptr && !unt->IsGeloescht() && unt->HasElement(&element, 0);
    });
}
