#pragma once
// The timetable-lists window: a child window that shows one report or
// timetable-format list of the report catalogue as a preview in the window
// itself (CStpListenForm, report/ui/winpreviewview.h) with a tool bar to
// print, page and zoom. The catalogue opens one for every entry the user
// double-clicks; the window's descriptor CFensterStpListen carries the
// report over and belongs to the window. The window's rectangle is kept
// across runs in "Preview"/"WinSize" of the views file.

#include <memory>

#include "document/ui/rechteckrahmen.h"
#include "document/fenster.h"

class CBericht;
class CChildFrameStpListen;
class CStpListenForm;

class CFensterStpListen final : public CFenster {
public:
    // Default normal position.
    static constexpr int kX = 100;
    static constexpr int kY = 100;
    static constexpr int kBreite = 300;
    static constexpr int kHoehe = 400;

    // Takes the report over.
    explicit CFensterStpListen(std::unique_ptr<CBericht> bericht);
    ~CFensterStpListen() override;

    // Brings the open window to the top, or makes the window.
    void Open(int argument) override;
    // The window is going: the descriptor forgets it.
    void OnFrameClosed() { m_pRahmen = nullptr; }

    [[nodiscard]] CChildFrameStpListen* GetRahmen() const { return m_pRahmen; }
    // The report for the window's view.
    [[nodiscard]] std::unique_ptr<CBericht> BerichtAbgeben();

private:
    std::unique_ptr<CBericht> m_pBericht;
    CChildFrameStpListen* m_pRahmen = nullptr;  // owned by the MDI area
};

class CChildFrameStpListen final : public CRechteckRahmen {
    Q_OBJECT
public:
    CChildFrameStpListen(CHDoc& doc, const CHorixDocTemplate& vorlage);
    // Writes the window's rectangle and tells the descriptor.
    ~CChildFrameStpListen() override;

    // The tool bar, then the view takes the descriptor's report, builds it,
    // names the window after the report's title and prepares the preview.
    // False when the tool bar cannot be made.
    bool OnCreateClient(CFensterStpListen& fenster);
    // The frame keeps its descriptor.
    void FensterUebernehmen(std::unique_ptr<CFensterStpListen> fenster);

    [[nodiscard]] CStpListenForm* Form() const;

    // The commands of the menus reach the view (the tool bar stands
    // between frame and view).
    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;

protected:
    // The tool bar's buttons go to the view.
    void OnLeistenBefehl(int befehl) override;

private:
    std::unique_ptr<CFensterStpListen> m_pFenster;
};

// Opens a timetable-lists window for the descriptor's report; the window
// takes the descriptor. Null when the window could not be made (the
// descriptor and its report are then deleted).
CChildFrameStpListen* StpListenOeffnen(std::unique_ptr<CFensterStpListen> fenster);

// Registers the frame and view classes of the window.
void StpListenAnmelden();
