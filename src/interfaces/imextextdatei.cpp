#include "interfaces/imextextdatei.h"

#include "model/alias.h"
#include "model/element.h"

std::string CImExTextFile::GetElementName(const CElement* element) const
{
    if (element == nullptr) return {};
    if (m_bAlias != 0) {
        std::string alias = GetAliasName(element, CAliasIter::kAktuellePeriode, 0);
        if (!alias.empty()) return alias;
    }
    return element->m_strName;
}
