#include <algorithm>

#include "model/element.h"

bool HatElementMerkmal(const CElement* element, std::string_view buchstaben)
{
    if (element == nullptr) return false;
    return std::any_of(element->m_aMerkmale.begin(), element->m_aMerkmale.end(), [buchstaben](std::uint8_t b) {
        return buchstaben.find(static_cast<char>(b)) != std::string_view::npos;
    });
}
