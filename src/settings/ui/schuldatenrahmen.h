#pragma once
// The school-data window (command befehl::kSchuldaten): its frame CChildFrameSchuldaten
// with the view CSchuldatenForm, opened through the static descriptor "Su".
// The window exists at most once; opening it again brings it to the top.

#include <string_view>

#include "document/ui/mdichild.h"

class CChildFrameSchuldaten : public CHorixMDIChildWnd {
    Q_OBJECT
public:
    static constexpr std::string_view kRahmenKlasse = "CChildFrameSchuldaten";
    static constexpr std::string_view kAnsichtKlasse = "CSchuldatenForm";
    // Marks the frame busy while the school year is set.
    static constexpr std::uint8_t kBeschaeftigt = 0x08;

    CChildFrameSchuldaten(CHDoc& doc, const CHorixDocTemplate& vorlage);
    // The window's access right of the database mode is given back.
    ~CChildFrameSchuldaten() override;

    // The title, text 8096 line 1.
    void OnCreateClient();
};

// Registers the frame and view classes and the opener of the descriptor.
void SchuldatenFensterAnmelden();
// Command befehl::kSchuldaten: opens the window or brings it to the top.
void SchuldatenOeffnen();
