#include "document/altsatzlesen.h"

#include <cstdint>

#include "document/altformatsatz.h"
#include "model/element.h"

void AltFarbeLesen(CElement& element, char code)
{
    std::uint32_t vorne = 0;
    std::uint32_t hinten = 0;
    if (!altsatz::AltFarbeAusCode(code, vorne, hinten)) {
        element.m_nFlags1 &= static_cast<std::uint8_t>(~CElement::kEigeneFarben);
        return;
    }
    if (vorne == hinten) {
        vorne = 0;
        hinten = 0xFFFFFF;
    }
    element.m_nFlags1 |= CElement::kEigeneFarben;
    element.m_nVordergrund = vorne;
    element.m_nHintergrund = hinten;
}

