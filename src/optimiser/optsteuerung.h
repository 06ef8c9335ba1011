#pragma once
// The control data of a run ("Steuerdaten zur Optimierung") without the
// widgets: the values the dialog shows, which of its controls are
// enabled, and what OK writes back into the settings and the controller
// with its clamps. Also the one place where the dialog is shown from a
// run: the interface registers it; without one (batch runs, tests) a run
// starts with the stored settings.

#include <functional>
#include <string>

class COptimierung;
struct COptEinstellungen;

struct COptSteuerWerte {
    int m_nStrategie = 0;            // combo index: strategy letter - 'A'
    std::string m_strPlaene;         // plans per series (at most 2 characters)
    std::string m_strSchritte;       // steps per plan (at most 1 character)
    std::string m_strProzent;        // percent to plan, empty for all hours
    std::string m_strAehnlichkeit;   // similarity to the previous plan
    std::string m_strErhoehung;      // increase step of strategies C and D
    bool m_bBedingtFix = false;
    bool m_bNurFreieTage = false;
    bool m_bRaumKapazitaet = false;
    bool m_bKeineZuordnung = false;  // the four teacher-assignment switches
    bool m_bKeinTausch = false;
    bool m_bGleichstuendig = false;
    bool m_bJahrgang = false;
    bool m_bAussenHalbtag = false;   // branch offices by half-days
};

// Which groups of controls are enabled.
struct COptSteuerFreigabe {
    bool m_bAussenstellen = false;      // some room has a branch-office code
    bool m_bZuordnung = false;          // the teacher-assignment group
    bool m_bTauschOptionen = false;     // the three swap switches
    bool m_bLehrerLautUnterricht = false;  // the restore button
};

// The values the dialog opens with.
[[nodiscard]] COptSteuerWerte SteuerWerteLaden(const COptEinstellungen& einstellungen, const COptimierung& opt);

// The enabling rules when the dialog opens; lets the teacher assignment
// scan the lessons. Without a room with a branch-office code the half-day
// switch is cleared (in the values and in the controller).
[[nodiscard]] COptSteuerFreigabe SteuerFreigabeBeiStart(COptSteuerWerte& werte, COptimierung& opt);

// The three swap switches follow "no assignment optimisation".
[[nodiscard]] inline bool SteuerTauschOptionenAn(const COptSteuerWerte& werte) { return !werte.m_bKeineZuordnung; }

// OK: 0 when the values were written; 10160 (nothing written) when a
// strategy of several plans per series has only one.
[[nodiscard]] int SteuerWerteUebernehmen(const COptSteuerWerte& werte, COptEinstellungen& einstellungen,
                                         COptimierung& opt);

// Lessons whose coupling line holds another teacher than the one entered
// for it; `zuruecksetzen` puts the entered teachers back. The number of
// such lessons.
int LehrerLautUnterricht(bool zuruecksetzen);

// The dialog of a run: true when it ended with OK.
using FnOptSteuerDialog = std::function<bool()>;
void SetOptSteuerDialog(FnOptSteuerDialog dialog);
[[nodiscard]] const FnOptSteuerDialog& GetOptSteuerDialog();

// The fixed settings of Light mode, for the run only: the stored settings
// keep the user's values.
void LightEinstellungen(COptimierung& opt);
