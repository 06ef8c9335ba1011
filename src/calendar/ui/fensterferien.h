#pragma once
// The frame of the holidays window, CChildFrameFerien: the holiday list
// above the holidays calendar. While it is open it registers its close guard
// with the descriptor (calendar/fenster_ferien.h), which keeps this one frame
// open while the apply command of the holidays calendar rebuilds the school
// year, which closes every child frame and reopens the stored windows.

#include <string_view>
#include <cstdint>

#include "document/ui/mdichild.h"

class CBefehlsWeg;
class CSchuljKalenderFerien;
class CViewFerien;

class CChildFrameFerien : public CHorixMDIChildWnd {
    Q_OBJECT
public:
    static constexpr std::string_view kRahmenKlasse = "CChildFrameFerien";

    CChildFrameFerien(CHDoc& doc, const CHorixDocTemplate& vorlage);
    // The open holidays frame; null while the window is closed.
    static CChildFrameFerien* Offen();
    // Asks to take unsaved list changes over, then the frame leaves the
    // descriptor.
    ~CChildFrameFerien() override;

    // The splitter with both panes, the title and the holidays set up;
    // false when the splitter could not be made.
    bool OnCreateClient();

    // The document closes: unsaved list changes are asked for while its
    // school is still there, the panes leave the document and the frame its
    // descriptor, so that the frame's later deletion touches neither.
    void DokumentSchliesst() override;

    [[nodiscard]] CViewFerien* Liste() const { return m_pListe; }
    [[nodiscard]] CSchuljKalenderFerien* Kalender() const { return m_pKalender; }

private:
    bool m_bAngemeldet = true;                   // registered with the descriptor
    CViewFerien* m_pListe = nullptr;             // pane 0
    CSchuljKalenderFerien* m_pKalender = nullptr;  // pane 1
};

// Registers the frame class, the opener of "Fe" and command befehl::kFerienBefehl.
void FerienFensterAnmelden(CBefehlsWeg& weg);
