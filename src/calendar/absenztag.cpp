#include "calendar/absenztag.h"

#include "model/element.h"

char CAbsenzTag::GetArt() const { return m_pElement != nullptr ? m_pElement->m_cArt : '\0'; }
