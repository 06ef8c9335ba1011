#include <algorithm>
#include <cstddef>

#include "timetable/stplayout.h"
#include "timetable/stplup.h"
#include "timetable/stpzelle.h"

void CStpLayout::UpdateLupe()
{
    if ((m_nFlags & (kDrucken | kHtml)) != 0) return;
    if (m_pLupe != nullptr) m_pLupe->UpdateFromLayout();
    if (m_fnAuswahl) m_fnAuswahl();
}

bool CStpLayout::MoveLessonFirst(const CUnt* unt)
{
    bool bewegt = false;
    for (const auto& zelle : m_apZellen) {
        if (!zelle) continue;
        auto& u = zelle->m_apUnt;
        const auto it = std::find(u.begin(), u.end(), unt);
        if (it == u.end() || it == u.begin()) continue;
        const auto i = static_cast<std::size_t>(it - u.begin());
        std::rotate(u.begin(), it, it + 1);
        if (i < zelle->m_apStd.size()) {
            std::rotate(zelle->m_apStd.begin(), zelle->m_apStd.begin() + static_cast<std::ptrdiff_t>(i),
                        zelle->m_apStd.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        }
        bewegt = true;
    }
    return bewegt;
}
