#pragma once
// CMVStatAbgleichDlg: the matching of the imported MV statistics entries
// (teachers, classes, students, subjects) with the school's elements. Left
// the entries (running number, check box for a new element, SBS id and
// names), right the elements of the kind (running number, SBS id and
// names). Linked rows are green; an element whose linked entry carries
// other names shows its SBS id on light yellow.

#include "interfaces/ui/datenabgleichdlg.h"

class CMVStatAbgleichDlg final : public CDatenabgleichDlg {
    Q_OBJECT

public:
    using CDatenabgleichDlg::CDatenabgleichDlg;

protected:
    void SetupGrids() override;
    void FillElementGrid() override;
    void FillEntryGrid() override;
};
