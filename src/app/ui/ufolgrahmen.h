#pragma once
// The lesson sequences window "Unterrichtsfolge": its frame CChildFrameUfolg
// with the form, the sequences grid and the lesson list stacked from top to
// bottom, opened through the descriptor "Uf" by commands 30026 and 30094
// (which makes later openings start with the simultaneous lessons); a
// second opening brings the open window to the front. Copy puts the
// sequences of the kind on the clipboard as tab-separated text.

#include <optional>

#include "app/ui/mdichild.h"

class CBefehlsWeg;
class CUFolgForm;

class CChildFrameUfolg : public CHorixMDIChildWnd {
    Q_OBJECT
public:
    CChildFrameUfolg(CHDoc& doc, const CHorixDocTemplate& vorlage);
    ~CChildFrameUfolg() override;

    bool OnCreateClient();
    [[nodiscard]] CUFolgForm* GetForm() const { return m_pForm; }

    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;

private:
    CUFolgForm* m_pForm = nullptr;  // pane of the splitter
};

// Registers the frame class, the opener of "Uf" and commands 30026, 30094.
void UFolgFensterAnmelden(CBefehlsWeg& weg);
