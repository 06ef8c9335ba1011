#pragma once
// CDbTabStudentChoice: the accessor of the StudentChoice table (code 170),
// the course choices of a student (sub-rows of the Student table). A row
// names its choice by number and period and carries the alternatives and
// stand-by courses as course-list texts and the position of the alternative
// assigned. A row read marks its choice as read; after a student's rows
// were read again, the choices no row brought leave the student and go to
// the model's list of removed choices.

#include <cstdint>
#include <string>
#include <vector>

#include "database/dbtabstamm.h"

class CStudent;
class CWal;

class CDbTabStudentChoice final : public CDbTabUnterzeilen {
public:
    explicit CDbTabStudentChoice(CDbSitzung& sitzung);

    [[nodiscard]] std::vector<std::string> GetOrderBy() const override;
    CElement* FindOwnerElement(const CDbElement0& satz) override;
    [[nodiscard]] bool HasSubRows() const override;
    // The student's choices in the order of their periods; a choice without
    // number or sort number gets the next one above the highest.
    int BuildSubSaetze() override;
    // 0 when the row has no student or names an alternative it does not
    // list.
    bool ReadSatz() override;
    void BeginSubRows() override;
    void EndSubRows() override;
    [[nodiscard]] bool IsEqualElementData(const CElement0* a, const CElement0* b) const override;
    // SortId and the sort number, Statistics and the choice's text.
    void ExchangeFields(CDbElement0& satz, int flags) override;

private:
    [[nodiscard]] CStudent* OwnerStudent() const;

    CWal* m_pWal = nullptr;  // the choice of the row being read or built
};
