#pragma once
// CFensterFerien: the descriptor of the holidays window, one for the
// program. It records the open holidays frame, and its close guard keeps
// that one frame open while the apply command of the holidays calendar
// rebuilds the school year, which closes every child frame and reopens
// the stored windows.

#include <cstdint>

class CHorixMDIChildWnd;

class CFensterFerien {
public:
    static CFensterFerien& Get();

    // The open holidays frame; null while the window is closed.
    void SetRahmen(CHorixMDIChildWnd* rahmen) { m_pRahmen = rahmen; }
    [[nodiscard]] CHorixMDIChildWnd* GetRahmen() const { return m_pRahmen; }

    // Bit 0 of `flag` becomes the frame's guard bit (1 on, 0 off); its other
    // flag bits stay. Nothing while no holidays frame is open.
    void SetCloseGuard(std::uint8_t flag) const;

private:
    CHorixMDIChildWnd* m_pRahmen = nullptr;
};
