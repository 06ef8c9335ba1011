#pragma once
// The lesson-units window "Bandeigenschaften": its frame
// CChildFrameOptUntEinheiten with toolbar 5046 reduced to the field button
// and the single view COptUntEinheitenGrid, opened through the descriptor
// "EU" by command 30284; opening it again brings it to the front and fills
// it anew.

#include <optional>

#include "app/ui/mdichild.h"

class CBefehlsWeg;
class COptUntEinheitenGrid;

class CChildFrameOptUntEinheiten : public CHorixMDIChildWnd {
    Q_OBJECT
public:
    CChildFrameOptUntEinheiten(CHDoc& doc, const CHorixDocTemplate& vorlage);
    ~CChildFrameOptUntEinheiten() override;

    // Title, toolbar and view; false when the toolbar could not be made.
    bool OnCreateClient();
    [[nodiscard]] COptUntEinheitenGrid* GetGrid() const { return m_pGrid; }

    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;

private:
    COptUntEinheitenGrid* m_pGrid = nullptr;  // pane of the splitter
};

// Registers the frame class, the opener of "EU" and command 30284.
void EinheitenFensterAnmelden(CBefehlsWeg& weg);
