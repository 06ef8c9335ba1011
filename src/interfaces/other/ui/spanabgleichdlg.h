#pragma once
// CImExAbgleichDlg: the data-matching dialog of the Spanish XML imports.
// Left the file's items (running number, check box "create", id, long
// name, for teachers the first name), right the school's elements of the
// kind (running number, foreign key, short name, long name, first name).
// Linked items and elements with a foreign key are green; an element whose
// linked item brings another long name (or first name) shows its key on
// pale yellow.

#include "interfaces/ui/datenabgleichdlg.h"

class CImExAbgleichDlg : public CDatenabgleichDlg {
    Q_OBJECT

public:
    // `mitVorname`: teachers show and compare their first name.
    CImExAbgleichDlg(std::vector<CDatenabgleichEintrag*> eintraege, bool mitVorname, QWidget* parent = nullptr);

protected:
    void SetupGrids() override;
    void FillElementGrid() override;
    void FillEntryGrid() override;

private:
    [[nodiscard]] bool MitVornamen() const;

    bool m_bMitVorname;
};
