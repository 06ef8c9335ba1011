#pragma once
// The holidays window: its descriptor CFensterFerien, one for the program,
// and its frame CChildFrameFerien with the holiday list above and the
// holidays calendar below. The descriptor records the open frame, and its
// close guard keeps that one frame open while the apply command of the
// holidays calendar rebuilds the school year, which closes every child
// frame and reopens the stored windows.

#include <cstdint>

#include "app/ui/mdichild.h"

class CBefehlsWeg;
class CSchuljKalenderFerien;
class CViewFerien;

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

class CChildFrameFerien : public CHorixMDIChildWnd {
    Q_OBJECT
public:
    // Pane heights of the list and the calendar.
    static constexpr int kListeHoehe = 200;
    static constexpr int kKalenderHoehe = 330;
    static constexpr int kBreite = 1020;
    static constexpr int kHoehe = 550;

    CChildFrameFerien(CHDoc& doc, const CHorixDocTemplate& vorlage);
    // Asks to take unsaved list changes over, then the descriptor forgets
    // the frame.
    ~CChildFrameFerien() override;

    // The splitter with both panes, the title and the holidays set up;
    // false when the splitter could not be made.
    bool OnCreateClient();

    [[nodiscard]] CViewFerien* Liste() const { return m_pListe; }
    [[nodiscard]] CSchuljKalenderFerien* Kalender() const { return m_pKalender; }

private:
    CViewFerien* m_pListe = nullptr;             // pane 0
    CSchuljKalenderFerien* m_pKalender = nullptr;  // pane 1
};

// Registers the frame class, the opener of "Fe" and command 30024.
void FerienFensterAnmelden(CBefehlsWeg& weg);
