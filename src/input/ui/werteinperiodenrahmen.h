#pragma once
// The window "Feldinhalte in verschiedenen Perioden": its frame
// CChildFrameWerteInPerioden with the view CWerteInPeriodenGrid, opened
// through the descriptor "WP" by the commands befehl::kWpStammBefehl (master data) and
// befehl::kWpUntBefehl (lessons) and when a data file reopens its windows. The window
// exists at most once; opening it again brings it to the front and keeps
// its kind.

#include <string_view>

#include "document/ui/einzelrahmen.h"

class CBefehlsWeg;
class CWerteInPeriodenGrid;

class CChildFrameWerteInPerioden : public CEinzelRahmen {
    Q_OBJECT
public:
    static constexpr std::string_view kRahmenKlasse = "CChildFrameWerteInPerioden";

    CChildFrameWerteInPerioden(CHDoc& doc, const CHorixDocTemplate& vorlage);
    ~CChildFrameWerteInPerioden() override;

    // Title and view; false when the view could not be placed.
    bool OnCreateClient();
    [[nodiscard]] CWerteInPeriodenGrid* GetSicht() const { return m_pSicht; }

private:
    CWerteInPeriodenGrid* m_pSicht = nullptr;
};

// The kind command befehl::kWpStammBefehl opens the window with: the element kind of an
// active data window of frame word 1 whose descriptor is not "nU" (L when
// that kind is not K, L, R or U); otherwise U.
[[nodiscard]] char WerteInPeriodenArt();
// Registers the frame class, the opener of "WP" and the commands befehl::kWpStammBefehl and
// befehl::kWpUntBefehl.
void WerteInPeriodenFensterAnmelden(CBefehlsWeg& weg);
