#pragma once
// The lesson-units window "Bandeigenschaften": its frame
// CChildFrameOptUntEinheiten with toolbar 5046 reduced to the field button
// and the single view COptUntEinheitenGrid, opened through the descriptor
// "EU" by command befehl::kEuBefehl; opening it again brings it to the front and fills
// it anew.

#include <string_view>

#include "document/ui/einzelrahmen.h"

class CBefehlsWeg;
class COptUntEinheitenGrid;

class CChildFrameOptUntEinheiten : public CEinzelRahmen {
    Q_OBJECT
public:
    static constexpr std::string_view kRahmenKlasse = "CChildFrameOptUntEinheiten";

    CChildFrameOptUntEinheiten(CHDoc& doc, const CHorixDocTemplate& vorlage);
    ~CChildFrameOptUntEinheiten() override;

    // Title, toolbar and view; false when the toolbar could not be made.
    bool OnCreateClient();
    [[nodiscard]] COptUntEinheitenGrid* GetGrid() const { return m_pGrid; }

private:
    COptUntEinheitenGrid* m_pGrid = nullptr;  // pane of the splitter
};

// Registers the frame class, the opener of "EU" and command befehl::kEuBefehl.
void EinheitenFensterAnmelden(CBefehlsWeg& weg);
