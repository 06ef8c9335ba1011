#pragma once
// The local optimisation of the planning window: one run of strategy A with
// one plan over the current timetable, conditionally fixed so that every
// placed hour stays unless the run places it anew, with the lessons of the
// preferred class and subject ranges marked for the optimiser. The values
// of its dialog and the range marks live here; the dialog is in
// planning/ui/lokaleoptdlg.h.

#include <functional>

class CElement;

struct CLokaleOptWerte {
    static constexpr int kMaxStunden = 9999;

    int nStunden = kMaxStunden;        // hours to place anew, 0 .. 9999
    int nSchritte = 9;                 // steps per plan (the label says 1 to 9; not checked)
    bool bTageswuensche = false;       // "Tageswünsche der Lehrer notfalls verschieben"
    bool bKlassenTausch = false;       // "Klassenübergreifende Tauschoptimierung"
    CElement* pKlaVon = nullptr;       // placement range
    CElement* pKlaBis = nullptr;
    CElement* pFaVon = nullptr;        // subject range
    CElement* pFaBis = nullptr;
    CElement* pTauschVon = nullptr;    // swap range
    CElement* pTauschBis = nullptr;

    // Defaults: the optimiser's steps per plan and the first and last class
    // and subject of their lists.
    void Vorbelegen();
    // The dialog's data check: the hours lie in 0 .. 9999.
    [[nodiscard]] bool Pruefen() const { return nStunden >= 0 && nStunden <= kMaxStunden; }
};

// Clears the marks of every lesson; unless `loeschen`, a lesson gets the
// placement mark when one of its classes lies between the first and last
// class, the swap mark for the swap range and the subject mark for the
// subject range. A range includes both ends and follows the list order; a
// range whose first element comes after its last marks nothing.
void MarkOptBereich(const CElement* klaVon, const CElement* klaBis, const CElement* tauschVon,
                    const CElement* tauschBis, const CElement* faVon, const CElement* faBis, bool loeschen);

// Runs the local optimisation with the values: the optimiser's settings are
// set for the run and restored afterwards (its option bits 0 and 1 are left
// set), the ranges marked around the run. `offen` is the form view's total
// of open hours, `lauf` starts the optimiser's run; true when it ran.
bool LokaleOptimierung(const CLokaleOptWerte& werte, int offen, const std::function<bool()>& lauf,
                       bool& teilVerplanung);
