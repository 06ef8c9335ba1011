#pragma once
// The planning windows (planning dialog, planning timetable, minute
// planning dialog): the frame CChildFramePlanung with the planning grid of
// its descriptor, its planning commands and the grid view between the form
// view with its pages above and the magnifier pane below, opened through the descriptors "Pd", "Ps" and "Pm"
// by the commands befehl::kPlanungsdialog and befehl::kPlanungsStp. The frame has the planning toolbar (layout
// 1048, its buttons per kind and mode) and is the partner program's planning
// dialog while it is open.

#include <string_view>
#include <memory>
#include <optional>

#include "document/ui/mdichild.h"

class CBefehlsWeg;
class CFensterPlanung;
class CPDlg;
class CPDlgBefehle;
class CPDlgFlex;
class CPDlgFrm;
class CPDlgSynchro;
class CStpLupView;
class QTimer;

class CChildFramePlanung : public CHorixMDIChildWnd {
    Q_OBJECT
public:
    static constexpr std::string_view kRahmenKlasse = "CChildFramePlanung";

    CChildFramePlanung(CHDoc& doc, const CHorixDocTemplate& vorlage);
    // The grid's state goes back to the descriptor.
    ~CChildFramePlanung() override;

    // Creates the grid for the descriptor's kind (the planning timetable's
    // own grid for "Ps") and the three panes.
    void Aufbauen(CFensterPlanung& fenster);
    [[nodiscard]] CPDlg* GetGrid() const { return m_pGrid.get(); }
    [[nodiscard]] CPDlgFlex* GetSicht() const { return m_pSicht; }
    [[nodiscard]] CPDlgFrm* GetForm() const { return m_pForm; }
    [[nodiscard]] CStpLupView* GetLupe() const { return m_pLupe; }
    // The program's keys that reach the window as commands: F7 fixes the
    // hour at the grid's current cell; Alt+Right and Alt+Left move the
    // current cell one day later or earlier.
    // The planning commands of the popup and the toolbar reach the grid
    // view's command path, as its keys and popup do.
    bool BefehlAusfuehren(int id) override;
    // The planning commands' enabled states; other
    // commands as every frame.
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;
    [[nodiscard]] CPDlgBefehle* GetBefehle() const { return m_pBefehle.get(); }
    [[nodiscard]] CPDlgSynchro* GetSynchro() const { return m_pSynchro.get(); }
    // Texts, tool tips, enabled and checked states of the toolbar's
    // buttons from the planning commands' states.
    void LeisteAktualisieren();
    [[nodiscard]] bool LeisteSelbstFreigeben() const override { return true; }
    // The document closes: the grid's state goes back to the descriptor, the
    // toolbar's tick stops and the grid and its panes go, so that nothing of
    // the window reads the document's data before the frame is deleted.
    void DokumentSchliesst() override;

private:
    [[nodiscard]] bool IstMinutenGrid() const;
    void GridSchliessen();
    void LeisteAnlegen(const CFensterPlanung& fenster);
    // The partner program's refresh button (31027), shown.
    void SynchroKnopfZeigen();
    // The window's own commands after the grid view's and the planning
    // window's: the time requests of the row's element.
    void RahmenBefehl(int befehl);
    void OpenZeitwuensche();

    std::unique_ptr<CPDlg> m_pGrid;
    std::unique_ptr<CPDlgBefehle> m_pBefehle;  // the window's planning commands on the grid
    CPDlgFlex* m_pSicht = nullptr;  // panes of the splitter
    CPDlgFrm* m_pForm = nullptr;
    CStpLupView* m_pLupe = nullptr;  // the timetable magnifier below
    std::unique_ptr<CPDlgSynchro> m_pSynchro;  // the partner program's view of the window
    QTimer* m_pLeistenTakt = nullptr;          // owned by the frame
};

// Registers the frame class, the openers of the three descriptors and the
// commands befehl::kPlanungsdialog and befehl::kPlanungsStp.
void PlanungsFensterAnmelden(CBefehlsWeg& weg);
