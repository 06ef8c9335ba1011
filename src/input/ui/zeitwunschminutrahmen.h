#pragma once
// The minute time-request window "Sperrungen des Elementes": its frame
// CChildFrameZeitwunschMinut with toolbar 5104 (block, erase, settings)
// and the view CZeitwunschMinut, opened through the descriptor "ZM". The
// window exists at most once; opening it again brings it to the front and
// keeps its kind.

#include <string_view>

#include "document/ui/einzelrahmen.h"

class CZeitwunschMinut;

class CChildFrameZeitwunschMinut : public CEinzelRahmen {
    Q_OBJECT
public:
    static constexpr std::string_view kRahmenKlasse = "CChildFrameZeitwunschMinut";

    CChildFrameZeitwunschMinut(CHDoc& doc, const CHorixDocTemplate& vorlage);
    ~CChildFrameZeitwunschMinut() override;

    // Title, toolbar and view; false when the toolbar could not be made.
    bool OnCreateClient();
    [[nodiscard]] CZeitwunschMinut* GetSicht() const { return m_pSicht; }

private:
    CZeitwunschMinut* m_pSicht = nullptr;
};

// Registers the frame class and the opener of "ZM".
void ZeitwunschMinutFensterAnmelden();
