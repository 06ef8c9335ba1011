#pragma once
// The E-Stat dialogs of a teacher's record lists, which the teacher's
// E-Stat page opens: functions and tasks with their subject
// (CEStatFunktionDlg), events (CEStatVorgangDlg) and reductions
// (CEStatReduktionDlg). Their combo columns offer the E-Stat value lists
// (model/estatlisten.h); the cells store the entries' ids.

#include "values/ui/lelistendlgs.h"

class CEStatFunktionDlg final : public CFunktionDlg {
    Q_OBJECT
public:
    CEStatFunktionDlg(CLe& le, QWidget* parent);
    // The functions of value list 27, the subjects of value list 46 with an
    // empty choice, headed "Lehrfach"; the hours and the flag hidden.
    void SetupGrid() override;
};

class CEStatVorgangDlg final : public CVorgangDlg {
    Q_OBJECT
public:
    CEStatVorgangDlg(CLe& le, QWidget* parent);
    // The event kinds of value list 1.
    void SetupGrid() override;
};

class CEStatReduktionDlg final : public CReduktionDlg {
    Q_OBJECT
public:
    CEStatReduktionDlg(CLe& le, QWidget* parent);
    // The reductions and the reasons, each with an empty choice; the flag
    // column shown as check boxes headed "Dienstst.".
    void SetupGrid() override;
};
