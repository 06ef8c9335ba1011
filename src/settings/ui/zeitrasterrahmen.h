#pragma once
// The time-grid window (command befehl::kZeitraster): its frame CChildFrameZeitraster
// with the view CZeitrasterForm, opened through the static descriptor "Zr".
// The window exists at most once; opening it again brings it to the top.

#include <string_view>

#include "document/ui/mdichild.h"

class CChildFrameZeitraster : public CHorixMDIChildWnd {
    Q_OBJECT
public:
    static constexpr std::string_view kRahmenKlasse = "CChildFrameZeitraster";
    static constexpr std::string_view kAnsichtKlasse = "CZeitrasterForm";
    // Marks the frame busy while the grid is taken over.
    static constexpr std::uint8_t kBeschaeftigt = 0x08;

    CChildFrameZeitraster(CHDoc& doc, const CHorixDocTemplate& vorlage);
    // The window's access right of the database mode is given back.
    ~CChildFrameZeitraster() override;

    // The title, text 8102 line 1.
    void OnCreateClient();
    // Copy (befehl::kKopieren) and Paste (befehl::kEinfuegen) go to the days page of the view.
    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;
};

// Registers the frame and view classes and the opener of the descriptor.
void ZeitrasterFensterAnmelden();
// Command befehl::kZeitraster: opens the window or brings it to the top.
void ZeitrasterOeffnen();
