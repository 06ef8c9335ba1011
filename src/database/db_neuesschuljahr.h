#pragma once
// CDb_NewSchoolyearDlg: the database's dialog for a new school year, run
// with the new first and last day before the school changes years in
// database mode. OK lets the new school year go on; anything else stops it.

#include "base/datum.h"

class CDb_NewSchoolyearDlg {
public:
    CDb_NewSchoolyearDlg(const CDatum& beginn, const CDatum& ende) : m_Beginn(beginn), m_Ende(ende) {}

    // IDOK or IDCANCEL.
    // Gap: the database layer keeps its versions and copies of the school
    // here; until it exists there is no database mode, and the dialog lets
    // the change go on.
    int DoModal();

    [[nodiscard]] const CDatum& GetBeginn() const { return m_Beginn; }
    [[nodiscard]] const CDatum& GetEnde() const { return m_Ende; }

private:
    CDatum m_Beginn;
    CDatum m_Ende;
};
