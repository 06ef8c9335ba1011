#include "timetable/stplayout.h"
#include "timetable/stplup.h"

void CStpLayout::UpdateLupe()
{
    if ((m_nFlags & (kDrucken | kHtml)) != 0) return;
    if (m_pLupe != nullptr) m_pLupe->UpdateFromLayout();
    if (m_fnAuswahl) m_fnAuswahl();
}
