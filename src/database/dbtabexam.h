#pragma once
// CDbTabExam: the accessor of the exams (table Exam, code 19);
// CDbTabExamElement: their courses, students and per-period supervisions
// (table ExamElement, code 59), spread over numbered rows. Every exam of
// the list is written as not deleted; a deleted row of another user
// deletes the exam through the exam list.

#include <cstdint>
#include <string>
#include <vector>

#include "database/dbtabobjekte.h"
#include "database/dbvertretungssaetze.h"

class CKlausur;

class CDbTabExam final : public CDbTabObjekte<CKlausur> {
public:
    static constexpr int kCode = 19;

    explicit CDbTabExam(CDbSitzung& sitzung);

    [[nodiscard]] std::vector<CKlausur*> Objekte() const override;
    [[nodiscard]] std::int32_t Schluessel(const CKlausur& klausur) const override;
    [[nodiscard]] bool IstGeloescht(const CKlausur& klausur) const override;
    // Deleted exams are not found.
    [[nodiscard]] CKlausur* Finden(std::int32_t nummer) const override;
    bool ObjektLoeschen(CKlausur& klausur) override;

    // The sort number is the exam's; flags 4 orders the walk by it, any
    // other flags by number.
    [[nodiscard]] std::int32_t GetSortId() override;
    void SetSortId(std::int32_t sortId) override;
    [[nodiscard]] std::int32_t GetSortIdAt(int i) const override;
    [[nodiscard]] int CompareArrayEntries(int i, int j, int flags) const override;
    // Running sort numbers from 1 in the exam list's order (day, then
    // periods); the numbers stay.
    void RenumberIds() override;

    [[nodiscard]] std::string GetListText() const override;
    [[nodiscard]] std::string GetElementText() const override;

    bool ReadSatz() override;
    CDbElement0* UpdateSatz(int zeile) override;
    // Sort number, name, text, statistics and periods.
    void ExchangeFields(CDbElement0& satz, int flags) override;

private:
    CDbExam m_Puffer;
};

class CDbTabExamElement final : public CDbTabUnterObjekte<CDbTabExam> {
public:
    static constexpr int kCode = 59;

    explicit CDbTabExamElement(CDbSitzung& sitzung);

    [[nodiscard]] bool HasSubRows() const override;
    // The courses and the supervisions are emptied before the exam's rows
    // are read; the students stay.
    void BeginSubRows() override;
    int BuildSubSaetze() override;
    bool ReadSatz() override;
};
