#pragma once
// The band-condition window (command befehl::kKbdBefehl, descriptor "Kb"): the frame
// CChildFrameKbd with three rows - the form on top, the conditions grid
// beside the offering pane in the middle, the courses pane below. The rows'
// heights and the conditions grid's width come from the descriptor and go
// back to it; copying puts the conditions grid's selected rows on the
// clipboard.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/standardbefehle.h"
#include "document/ui/einzelrahmen.h"
#include "courses/ui/kbd_panes.h"

class CBefehlsWeg;
class QSplitter;

class CChildFrameKbd : public CEinzelRahmen {
    Q_OBJECT
public:
    static constexpr std::string_view kRahmenKlasse = "CChildFrameKbd";
    static constexpr int kKopieren = befehl::kKopieren;

    CChildFrameKbd(CHDoc& doc, const CHorixDocTemplate& vorlage);
    ~CChildFrameKbd() override;

    // Title and panes; false when the panes could not be made.
    bool OnCreateClient();

    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;
    // The form's and the middle row's heights and the conditions grid's width.
    [[nodiscard]] std::array<std::int32_t, kMaxPanes> PaneGroessen() const override;
    // The frame goes with the document's data.
    void DokumentSchliesst() override;

    [[nodiscard]] const SKbdPanes& Panes() const { return m_Panes; }
    [[nodiscard]] QSplitter* Mitte() const { return m_pMitte; }
    // The open window, or null.
    [[nodiscard]] static CChildFrameKbd* Offen();

private:
    SKbdPanes m_Panes;
    QSplitter* m_pMitte = nullptr;  // the middle row; owned by the outer splitter
};

// Registers the frame class, the opener of "Kb" and command befehl::kKbdBefehl.
void KbdRahmenAnmelden(CBefehlsWeg& weg);
