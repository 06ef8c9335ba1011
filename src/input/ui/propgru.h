#pragma once
// CPropGru: the group page "Gruppe" of the element property sheet: the
// group's date range and factor, its interruptions (a grid with one row per
// interruption and an empty row for a new one) and its week types (a grid
// of check boxes, with at least two week types in the school year). Every
// change goes through the database's edit right, the edit guard and the
// database queue; the week types through their check fields.

#include "input/ui/erfseite.h"

class CGru;
class CVSFlexGridEx;

class CPropGru final : public CErfSeite {
    Q_OBJECT
public:
    explicit CPropGru(CMaske* maske, QWidget* parent = nullptr);
    void Laden() override;

    [[nodiscard]] CVSFlexGridEx& Unterbrechungen() const { return *m_pUnterbrechungen; }
    [[nodiscard]] CVSFlexGridEx& Wochen() const { return *m_pWochen; }

    // A cell of the interruptions grid was edited: the grid's rows become
    // the group's interruptions (a row with both dates empty goes, a range
    // typed backwards is turned round); refused, the grid shows the stored
    // ones again.
    void StoreUnterbrechung(int zeile, int spalte);
    // Delete: the selected interruptions go.
    void OnKeyDownUnterbrechungen(short& taste, short shift);
    // A check cell of the week grid was edited: each changed week type is
    // toggled through its field.
    void OnAfterEditWochen(int zeile, int spalte);

private:
    [[nodiscard]] CGru* Gru() const;
    void FillUnterbrechungen();
    void FillWochen();
    // The check before an edit: the database's edit right of the group.
    void OnValidateEdit(int zeile, int spalte, bool& abbrechen);
    // The group's interruptions were changed: queued, marked, the views
    // follow.
    void UnterbrechungenGeaendert(CGru& gru);

    CVSFlexGridEx* m_pUnterbrechungen = nullptr;  // 18030
    CVSFlexGridEx* m_pWochen = nullptr;           // 18031
    bool m_bFuellt = false;
};
