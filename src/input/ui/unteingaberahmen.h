#pragma once
// The window of fixed lessons "Fixierter Unterricht": its frame
// CChildFrameUnteingabe with toolbar 5046 (fields, time requests,
// substitution grid, colour, settings list and special functions removed;
// in display mode "new" too) and the single view CUnteingabeGrid, opened
// through the descriptor "UE". Command befehl::kUeEingabeBefehl opens it in input mode,
// befehl::kUeAnzeigeBefehl and befehl::kUeMenueBefehl in display mode; opening it again brings it to the
// front and builds it anew in the mode chosen.

#include <optional>
#include <string_view>

#include "document/ui/einzelrahmen.h"

class CBefehlsWeg;
class CUnteingabeGrid;

class CChildFrameUnteingabe : public CEinzelRahmen {
    Q_OBJECT
public:
    static constexpr std::string_view kRahmenKlasse = "CChildFrameUnteingabe";

    CChildFrameUnteingabe(CHDoc& doc, const CHorixDocTemplate& vorlage);
    ~CChildFrameUnteingabe() override;

    // Title, toolbar and view; false when the toolbar could not be made.
    bool OnCreateClient();
    // The "new" button follows the mode.
    void ModusZeigen();

    [[nodiscard]] CUnteingabeGrid* GetGrid() const { return m_pGrid; }

    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;

private:
    CUnteingabeGrid* m_pGrid = nullptr;  // pane of the splitter
};

// Registers the frame class, the opener of "UE" and commands befehl::kUeEingabeBefehl,
// befehl::kUeAnzeigeBefehl and befehl::kUeMenueBefehl.
void UnteingabeFensterAnmelden(CBefehlsWeg& weg);
// The commands: opens (or builds anew) the window in the mode.
void UnteingabeFensterOeffnen(bool anzeige);
