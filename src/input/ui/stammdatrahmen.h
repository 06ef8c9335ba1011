#pragma once
// The "Alle Stammdaten" window (command befehl::kStammdatBefehl): its frame
// CChildFrameStammdat with toolbar 5046 (the box of named settings in the
// place of 35303) and the single view CStammdatGrid, opened through the
// descriptor "ME". The window exists at most once; opening it again
// brings it to the front.

#include <optional>
#include <string_view>

#include "document/ui/einzelrahmen.h"

class CBefehlsWeg;
class CStammdatGrid;
class QComboBox;

class CChildFrameStammdat : public CEinzelRahmen {
    Q_OBJECT
public:
    static constexpr std::string_view kRahmenKlasse = "CChildFrameStammdat";
    static constexpr int kEinstellungsCombo = 35303;

    CChildFrameStammdat(CHDoc& doc, const CHorixDocTemplate& vorlage);
    ~CChildFrameStammdat() override;

    // Title, toolbar and view; false when the toolbar could not be made.
    bool OnCreateClient();

    [[nodiscard]] CStammdatGrid* GetGrid() const { return m_pGrid; }
    [[nodiscard]] QComboBox* GetCombo() const { return m_pCombo; }

    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;

private:
    CStammdatGrid* m_pGrid = nullptr;  // pane of the splitter
    QComboBox* m_pCombo = nullptr;     // owned by the toolbar
};

// Registers the frame class, the opener of "ME" and command befehl::kStammdatBefehl.
void StammdatFensterAnmelden(CBefehlsWeg& weg);
// Command befehl::kStammdatBefehl: opens or activates the window.
void StammdatFensterOeffnen();
