#pragma once
// The alias window (command befehl::kAliasBefehl, stored view "Al"): its frame
// CChildFrameAlias with the rest of toolbar 2007 ("Normalform anzeigen",
// "Neu", "Löschen", "Serien-Änderung") and a splitter of the alias form
// above the alias grid. The window exists at most once.

#include <string_view>
#include <optional>

#include "document/ui/mdichild.h"

class CAliasForm;
class CAliasGrid;
class CBefehlsWeg;
class CReportView;

class CChildFrameAlias : public CHorixMDIChildWnd {
    Q_OBJECT
public:
    static constexpr std::string_view kRahmenKlasse = "CChildFrameAlias";

    CChildFrameAlias(CHDoc& doc, const CHorixDocTemplate& vorlage);
    ~CChildFrameAlias() override;

    // Title, toolbar and the two panes; false when either failed.
    bool OnCreateClient();

    [[nodiscard]] CAliasForm* GetForm() const { return m_pForm; }
    [[nodiscard]] CAliasGrid* GetGrid() const { return m_pGrid; }

    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;

private:
    void Drucken(bool vorschau);
    void Normalform();

    CAliasForm* m_pForm = nullptr;
    CAliasGrid* m_pGrid = nullptr;
    CReportView* m_pDruck = nullptr;  // hidden child that runs the prints
};

// Registers the frame class, the opener of the stored view "Al" and command
// befehl::kAliasBefehl.
void AliasFensterAnmelden(CBefehlsWeg& weg);
// Opens or activates the alias window; false when none could be made.
bool AliasFensterOeffnen();
