#pragma once
// The conflict-chain window (command befehl::kCccBefehl, descriptor "Cc"): the frame
// CCccChildFrm with its toolbar (start, stop, print and preview of the
// teacher teams) and three stacked panes - the progress form, the chain
// list and the magnifier. Opening the window starts the analysis; closing
// it leaves a running analysis going. The analysis reports to the open
// window by queued calls, which find no window when it was closed.

#include <string_view>
#include <memory>
#include <optional>

#include "document/ui/mdichild.h"

class CBefehlsWeg;
class CBericht;
class CCccForm;
class CGridCcc;
class CGridCccLupe;

class CCccChildFrm : public CHorixMDIChildWnd {
    Q_OBJECT
public:
    static constexpr std::string_view kRahmenKlasse = "CCccChildFrm";
    static constexpr int kStart = 31048;
    static constexpr int kStop = 31049;
    static constexpr int kTeamsDrucken = 31050;
    static constexpr int kTeamsVorschau = 31051;

    CCccChildFrm(CHDoc& doc, const CHorixDocTemplate& vorlage);
    ~CCccChildFrm() override;

    // Title, toolbar and panes; -1 when the toolbar, 0 when the panes could
    // not be made, else 1. The magnifier's set-up starts the analysis.
    int OnCreateClient();

    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;
    // Starts the analysis unless something refuses it.
    void OnStart();
    void OnStop();

    [[nodiscard]] CCccForm* GetForm() const { return m_pForm; }
    [[nodiscard]] CGridCcc* GetKetten() const { return m_pKetten; }
    [[nodiscard]] CGridCccLupe* GetLupe() const { return m_pLupe; }
    // The open window, or null.
    [[nodiscard]] static CCccChildFrm* Offen();

private:
    CCccForm* m_pForm = nullptr;  // panes of the splitter
    CGridCcc* m_pKetten = nullptr;
    CGridCccLupe* m_pLupe = nullptr;
};

// The teacher-team list of the teacher mask (list kind 5) as a report, the
// teacher mask opened when it has no window; null without one.
std::unique_ptr<CBericht> TeamListeBericht();
// The teacher-team list printed or shown in the print preview.
void PrintTeamList(bool vorschau);

// Registers the frame class, the opener of "Cc", command befehl::kCccBefehl and the
// analysis's reporter.
void CccFensterAnmelden(CBefehlsWeg& weg);
// Opens the window or brings it to the front.
void CccFensterOeffnen();
