#pragma once
// CDbTabStudent: the accessor of the Student table (code 103): a student's
// class and further classes, sign, personal texts and date of birth. The
// choice lists are numbered before a write and put in the order of their
// numbers after the full load.

#include "database/dbschuelersaetze.h"
#include "database/dbtabstamm.h"

class CDbTabStudent final : public CDbTabStamm {
public:
    explicit CDbTabStudent(CDbSitzung& sitzung);

    bool ReadSatz() override;
    CDbElement0* UpdateSatz(int zeile) override;
    void ExchangeFields(CDbElement0& satz, int flags) override;
    // Numbers both choice lists of every student, then the element array.
    void FillSortArray() override;
    // The choices of the current period are the loaded ones; no
    // placeholder rule for students.
    void AfterRead() override;
    void AfterWriteTable() override;

    // Both choice lists of every student in the order of their numbers.
    void SortWahlListen();

private:
    void PeriodeGeladen();

    CDbStudent m_Puffer;
};
