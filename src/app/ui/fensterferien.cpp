#include "app/ui/fensterferien.h"

#include "app/ui/mdichild.h"

CFensterFerien& CFensterFerien::Get()
{
    static CFensterFerien fenster;
    return fenster;
}

void CFensterFerien::SetCloseGuard(std::uint8_t flag) const
{
    if (m_pRahmen == nullptr) return;
    const auto ohne = static_cast<std::uint8_t>(m_pRahmen->GetFlags() & ~CHorixMDIChildWnd::kCloseIgnorieren);
    m_pRahmen->SetFlags(static_cast<std::uint8_t>(ohne | ((flag & 1) != 0 ? CHorixMDIChildWnd::kCloseIgnorieren : 0)));
}
