#pragma once
// The minute time-request window "Sperrungen des Elementes": its frame
// CChildFrameZeitwunschMinut with toolbar 5104 (block, erase, settings)
// and the view CZeitwunschMinut, opened through the descriptor "ZM". The
// window exists at most once; opening it again brings it to the front and
// keeps its kind.

#include <optional>

#include "app/ui/mdichild.h"

class CZeitwunschMinut;

class CChildFrameZeitwunschMinut : public CHorixMDIChildWnd {
    Q_OBJECT
public:
    CChildFrameZeitwunschMinut(CHDoc& doc, const CHorixDocTemplate& vorlage);
    ~CChildFrameZeitwunschMinut() override;

    // Title, toolbar and view; false when the toolbar could not be made.
    bool OnCreateClient();
    [[nodiscard]] CZeitwunschMinut* GetSicht() const { return m_pSicht; }

    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;

private:
    CZeitwunschMinut* m_pSicht = nullptr;
};

// Registers the frame class and the opener of "ZM".
void ZeitwunschMinutFensterAnmelden();
