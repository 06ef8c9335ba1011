#pragma once
// The lesson sequences window "Unterrichtsfolge": its frame CChildFrameUfolg
// with the form, the sequences grid and the lesson list stacked from top to
// bottom, opened through the descriptor "Uf" by commands befehl::kUFolgBefehl and befehl::kUFolgLektBefehl
// (which makes later openings start with the simultaneous lessons); a
// second opening brings the open window to the front. Copy puts the
// sequences of the kind on the clipboard as tab-separated text; print and
// preview ask the grid print choices first.

#include <functional>
#include <optional>
#include <string_view>

#include "document/ui/einzelrahmen.h"

class CBefehlsWeg;
class CBericht;
class CReportView;
class CUFolgForm;
class CUFolgGrid;

class CChildFrameUfolg : public CEinzelRahmen {
    Q_OBJECT
public:
    static constexpr std::string_view kRahmenKlasse = "CChildFrameUfolg";

    CChildFrameUfolg(CHDoc& doc, const CHorixDocTemplate& vorlage);
    ~CChildFrameUfolg() override;

    bool OnCreateClient();
    void DokumentSchliesst() override;
    [[nodiscard]] CUFolgForm* GetForm() const { return m_pForm; }

    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;

    // The grid print dialog over the window's print numbers; on OK the
    // numbers go back into the descriptor. False when cancelled.
    bool DruckDialog();
    // The list of the sequences in the chosen range after the print
    // dialog, printed or previewed; false when the dialog was cancelled.
    bool Drucken(bool vorschau);
    // Prints or previews the report (tests take it themselves); without
    // one the frame's hidden report view runs it.
    std::function<void(CBericht& bericht, bool vorschau)> m_fnBerichtAusgabe;

private:
    CUFolgForm* m_pForm = nullptr;  // pane of the splitter
    CUFolgGrid* m_pGrid = nullptr;  // pane of the splitter
    CReportView* m_pDruck = nullptr;  // hidden child
};

// Registers the frame class, the opener of "Uf" and commands befehl::kUFolgBefehl, befehl::kUFolgLektBefehl.
void UFolgFensterAnmelden(CBefehlsWeg& weg);
