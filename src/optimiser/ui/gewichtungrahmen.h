#pragma once
// The weighting window of the optimisation goals (command befehl::kGewichtung): its frame
// CChildFrameGewichtung with the view CGewichtungForm, opened through the
// weighting descriptor ("Gw"). The window exists at most once; opening it
// again activates it.

#include <string_view>

#include "document/ui/mdichild.h"

class CChildFrameGewichtung : public CHorixMDIChildWnd {
    Q_OBJECT
public:
    static constexpr std::string_view kRahmenKlasse = "CChildFrameGewichtung";
    static constexpr std::string_view kAnsichtKlasse = "CGewichtungForm";

    CChildFrameGewichtung(CHDoc& doc, const CHorixDocTemplate& vorlage);
    // The window's access right of the database mode is given back.
    ~CChildFrameGewichtung() override;

    // The title, text 8104 line 1.
    void OnCreateClient();
};

// Registers the frame and view classes and the opener of the weighting
// descriptor.
void GewichtungFensterAnmelden();
// Command befehl::kGewichtung: opens or activates the window.
void GewichtungOeffnen();
