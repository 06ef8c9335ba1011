#pragma once
// The accessors of the teacher and class tables (codes 101 and 100): one
// row per element and term, the day limits, the departments, the class's
// curriculum and class teacher, and every limit that may be left unset with
// its blank letter.

#include <memory>

#include "database/dbtabstamm.h"

class CDbClass;
class CDbTeacher;

class CDbTabTeacher final : public CDbTabStamm {
public:
    // The blank letter of the hourly rate, which no other teacher limit uses.
    static constexpr char kStundensatzBuchstabe = 'h';

    explicit CDbTabTeacher(CDbSitzung& sitzung);
    ~CDbTabTeacher() override;

    bool ReadSatz() override;
    CDbElement0* UpdateSatz(int zeile) override;
    void ExchangeFields(CDbElement0& satz, int flags) override;
    void CreateTermCopy() override;

private:
    std::unique_ptr<CDbTeacher> m_pPuffer;
};

class CDbTabClass final : public CDbTabStamm {
public:
    explicit CDbTabClass(CDbSitzung& sitzung);
    ~CDbTabClass() override;

    bool ReadSatz() override;
    CDbElement0* UpdateSatz(int zeile) override;
    void ExchangeFields(CDbElement0& satz, int flags) override;
    void CreateTermCopy() override;

private:
    std::unique_ptr<CDbClass> m_pPuffer;
};
