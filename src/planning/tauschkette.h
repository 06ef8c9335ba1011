#pragma once
// The state of a swap chain ("Tauschkette") of a planning grid: the lesson
// to be moved next, the period it holds, the target the planner chose and
// the lesson displaced there, the steps taken (each with the length of the
// planning history before it, so that any step can be undone) and the swap
// candidate table of the last evaluation. The operations are CPDlg's (see
// tauschkette.cpp); the swap-chain page reads what it shows through
// TauschSeitenLage.

#include <cstddef>
#include <string>
#include <vector>

class CPDlg;
class CUnt;

// One step of a chain: the lesson moved, the school slot it left and the
// history length before the step.
struct CSwapSchritt {
    CUnt* pUnt = nullptr;
    int nStunde = 0;
    std::size_t nHistLaenge = 0;
};

// An entry of the swap candidate table: the lesson in the chain lesson's
// way at the slot and the ranking value (not 0: the slot is allowed).
struct CTauschKandidatEintrag {
    CUnt* pUnt = nullptr;
    int nRang = 0;
};

struct CPDlgTauschKette {
    // Growth step of the step list.
    static constexpr std::size_t kSchrittWachstum = 20;

    bool bAktiv = false;
    CUnt* pKettenUnt = nullptr;   // the lesson to be moved next
    CUnt* pVerdraengt = nullptr;  // the lesson at the target, or null
    int nKettenStunde = 0;        // school slot the chain lesson holds or leaves
    int nZiel = 0;                // school slot of the target, 0 = none
    bool bMarke = false;          // a mark evaluation runs
    int nMarkeStunde = 0;
    std::string strMarkeText;     // the mark button's text while a chain is active
    std::vector<CSwapSchritt> aSchritte;
    std::vector<CTauschKandidatEintrag> aKandidaten;  // index = school slot

    // Clears the chain and mark fields; the step list stays.
    void Zuruecksetzen();
    // Clears the step list (growth step 20).
    void SchritteLeeren();
};

// What the swap-chain page shows: whether its controls are shown, the chain
// text and which buttons are enabled.
struct CTauschSeitenLage {
    bool bSichtbar = false;
    std::string strText;
    bool bTausch = false;    // "Tausch"
    bool bSchritt = false;   // "1 Schritt"
    bool bAlles = false;     // "Alles"
};

// The page's state of the grid; in minute mode, in the planning timetable
// or while an optimisation runs the grid's chain is switched off.
[[nodiscard]] CTauschSeitenLage TauschSeitenLage(CPDlg& grid);
