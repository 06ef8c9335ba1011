#pragma once
// The status view of a run as the controller sees it (IOptStatus), and the
// parts of the view that need no widgets: its texts, the result cells, the
// pause and cancel buttons' effect on the run flags, the once-a-second
// refresh and the count of stored best plans. The optimised-plans window
// registers how it opens.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class COptErgebnisse;
class COptimierung;
struct COptErgebnis;

class IOptStatus {
public:
    virtual ~IOptStatus() = default;
    // Start of a series: the result grid emptied.
    virtual void UpdateProgress() = 0;
    // Stage text, counters, the current-result row.
    virtual void UpdateCounters() = 0;
    // Row 1 the current result, 2 the best, 3.. plan variant `index`.
    virtual void SetResultRow(int zeile, int index) = 0;
    virtual void ShowResultRows() = 0;
    // The running swap stage's name in the main window's status bar.
    virtual void SetStageText() = 0;
    virtual void SetStatusText(int text, int sekunden) = 0;
    virtual void ShowFinished() = 0;
    virtual void OnStopNow() = 0;
};

// The optimised-plans window (a run's status view, or the stored plans).
using FnOptPlaeneOeffnen = std::function<void()>;
void SetOptPlaeneOeffner(FnOptPlaeneOeffnen oeffner);
[[nodiscard]] const FnOptPlaeneOeffnen& GetOptPlaeneOeffner();

// ---- Texts -----------------------------------------------------------------------

// "Tabellen aufbauen" in phase 1; the swap stage with its counter and the
// level in phase 4; the placement stage with the pass counter otherwise.
[[nodiscard]] std::string OptStufenText(const COptimierung& opt);
[[nodiscard]] std::string OptStrategieText(const COptimierung& opt);
[[nodiscard]] std::string OptSerienText(const COptimierung& opt);
[[nodiscard]] std::string OptPlanText(const COptimierung& opt);
// Cell (0, 0) of the result grid: the percent to plan when it is a share.
[[nodiscard]] std::string OptProzentZelle(const COptimierung& opt);
// The four value columns: total, unplaced, gaps, core time.
[[nodiscard]] std::array<std::string, 4> OptErgebnisZellen(const COptErgebnis& zeile);
// The time of the status line: "h.mm.ss", "mm.ss" or "ss".
[[nodiscard]] std::string OptZeitText(int sekunden);

// The stored best plans: rows up to the first empty one, at most ten.
[[nodiscard]] int OptGespeichertePlaene(const COptErgebnisse& ergebnisse);

// ---- Buttons ---------------------------------------------------------------------

// What a button leaves shown: the status text number (0: unchanged) and
// the pause button's text number.
struct COptStatusAnzeige {
    int m_nStatusText = 0;
    int m_nKnopfText = 0;
};
// "Sofort"/"Fortsetzen": pauses or continues; nothing once the run is stopped.
[[nodiscard]] COptStatusAnzeige OptPauseUmschalten(COptimierung& opt);
// "Nach Plan"/"Nach Serie": the scheduled pauses from the two boxes.
[[nodiscard]] COptStatusAnzeige OptPauseSpaeter(COptimierung& opt, bool nachPlan, bool nachSerie);
// "Abbrechen": the run stops (pauses cleared).
[[nodiscard]] COptStatusAnzeige OptAbbrechen(COptimierung& opt);
// The pause button's text for the flags in force.
[[nodiscard]] int OptKnopfText(const COptimierung& opt);

// ---- Refresh ---------------------------------------------------------------------

// The counters are written at most once a second unless the phase or the
// pass changed.
class COptZaehlerTakt {
public:
    [[nodiscard]] bool Faellig(std::uint64_t jetztMs, int phase, int durchgang);

private:
    std::uint64_t m_nLetzte = 0;
    bool m_bErste = true;
    int m_nPhase = -1;
    int m_nDurchgang = -1;
};
