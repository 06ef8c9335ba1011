#pragma once
// CMaskeAnr: the reductions mask (type 'LR'). One row is one reduction of a
// teacher; the reductions belong to the model's reductions list. The
// listing mode (m_cAuswahl) lists by teacher ('L') or by reduction reason
// ('E'); the teacher and the reason filter the rows when set.

#include <functional>
#include <memory>
#include <vector>

#include "model/anrechnung.h"
#include "views/maskdruck.h"
#include "views/maske_saetze.h"

class CAnrechnungsGrund;
class CElement;
class CLe;

class CMaskeAnr : public CMaskeSaetze<CAnrechnung> {
public:
    // Right of editing reductions (item "value computation").
    static constexpr int kRechtAnrechnung = 230;

    explicit CMaskeAnr(CMask0& maske0);

    // Printing: with heading per element one block per selected teacher or
    // reason (all of them without a selection), else the rows once.
    bool DruVordialog() override;
    void Drucken(int art, int argument) override;
    void DruckeElement(CElement* element);
    // Makes the element the mask's current element (nothing when it is;
    // null keeps the one set); while the mask is the current one and flag
    // bit 0 does not ask for silence, the program's current element
    // follows and every view is told (hint 4); the current row is shown.
    void SelectElement(CElement* element, int flags);

    [[nodiscard]] CAnrechnung* GetAktAnrechnung() const { return m_pAkt; }

    // The reductions of the teacher and the reason; the first becomes
    // current; sorted unless flag bit 1.
    void BuildAnrZeilen(int flags);
    // Sort priorities and visibility of the teacher and reason columns.
    void PrepareLehrerGrundFelder();
    void RefreshViews() override;
    int FillZeilen(int flags = 0) override;
    void LoadRecord(CAnrechnung* anrechnung) override;
    // Reductions derived from lessons are shown, not edited.
    [[nodiscard]] bool IstNurLesen(const CAnrechnung& anrechnung) const override { return anrechnung.IsAusUnterricht(); }

    int OnFeldEdit(CFeld& feld) override;
    void OnFeldGeaendert(CFeld& feld) override;
    void OnEnterZeile(int zeile) override;
    void OnLeaveCell(int zeile, int spalte) override;
    void OnNeu() override;
    void OnViewDeactivate() override;
    void DeleteSelected() override;
    void OnZeileEdit(CFeld& feld, bool ganzeListe, bool auswahl, bool kopiereZw, bool loescheZw) override;
    void OnDrop(int zeile, int spalte) override;
    // Stores the edited fields into the reduction (not in a school of type
    // 1, not for one derived from a lesson).
    void CommitAnrechnung(CAnrechnung& anrechnung);
    // A new reduction as a row: the mask's teacher, the next number, the
    // reductions list; rows rebuilt without sorting; it becomes current.
    // Null in a school of type 1 (10005.8).
    CAnrechnung* AddZeile(std::unique_ptr<CAnrechnung> anrechnung);

    // What the reductions form sets: the listing mode ('L' by teacher,
    // 'E' by reason), which clears the filter of the other kind; the
    // chosen element, which becomes the current element and, by the mode,
    // the reason or the teacher; the rows are rebuilt and filled.
    void SetListenModus(char modus);
    void WaehleElement(CElement* element);
    // Another view made a teacher or a reduction reason current: below
    // fixing level 2 it becomes the current element and, when its kind is
    // the listing mode, the teacher or reason; the rows are rebuilt.
    void ShowElement(CElement* element, int richtung, int refresh) override;

    // Set by the reductions form while it lives: its controls follow the
    // mask's listing mode and filter.
    std::function<void()> m_fnFormAktualisieren;
    CLe* m_pLehrer = nullptr;                 // filter; not owned
    std::unique_ptr<CZeitraumDruckTeile> m_pDruckTeile;  // parts of the printout running
    CAnrechnungsGrund* m_pGrund = nullptr;    // filter; not owned
};
