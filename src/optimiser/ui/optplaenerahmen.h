#pragma once
// The optimised-plans window (command befehl::kOptimiertePlaene, and opened by every run): its
// frame CChildFrameOptPlaene with the status view COptStatus, opened
// through the optimisation descriptor ("Op"). The window exists at most
// once; opening it again brings it to the front.

#include <string_view>

#include "document/ui/mdichild.h"

class CChildFrameOptPlaene : public CHorixMDIChildWnd {
    Q_OBJECT
public:
    static constexpr std::string_view kRahmenKlasse = "CChildFrameOptPlaene";
    static constexpr std::string_view kAnsichtKlasse = "COptStatus";

    CChildFrameOptPlaene(CHDoc& doc, const CHorixDocTemplate& vorlage);
    ~CChildFrameOptPlaene() override;

    // The title: "Optimierte Pläne" when no run is under way.
    void OnCreateClient();

protected:
    // The view takes back a plan chosen but not confirmed while the
    // windows still stand.
    void closeEvent(QCloseEvent* event) override;
};

// Registers the frame and view classes, the opener of the descriptor and
// the controller's window.
void OptPlaeneFensterAnmelden();
// Command befehl::kOptimiertePlaene.
void OptPlaeneOeffnen();
