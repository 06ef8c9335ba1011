#pragma once
// The recordsets of the students, their course choices, the aliases and
// the periods of the school year.

#include <cstdint>
#include <span>
#include <string>

#include "database/dbelement.h"
#include "database/dbstammsatz.h"

// The table "Student": a student of course planning (CStudent), one row
// per student.
class CDbStudent : public CDbStammSatz<CDbStudent, CDbElement1, 1> {
public:
    static constexpr const char* kTabelle = "[Student]";
    static constexpr const char* kSchluessel = "STUDENT_ID";
    enum Leer : int { kBirthDate };
    static constexpr int kWeitereKlassen = 5;

    CDbStudent() { Binden(); }
    CDbStudent(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbStudent>> Spalten();

    // CLASS_ID2 to CLASS_ID6 by index 0 to 4.
    std::int32_t& WeitereKlasse(int i);

    std::string m_FirstName;
    std::string m_StudNumber;
    std::string m_Email;
    std::int32_t m_BirthDate = 0;
    std::string m_OptSign;
    std::int32_t m_CLASS_ID = 0;
    std::int32_t m_CLASS_ID2 = 0;
    std::int32_t m_CLASS_ID3 = 0;
    std::int32_t m_CLASS_ID4 = 0;
    std::int32_t m_CLASS_ID5 = 0;
    std::int32_t m_CLASS_ID6 = 0;

private:
    void Binden();
};

// The table "StudentChoice": one course choice (CWal) of a student, keyed
// by STUDENT_ID, TERM_ID and Number. The course lists are kept whole.
class CDbStudentChoice : public CDbStammSatz<CDbStudentChoice, CDbElement0, 0> {
public:
    static constexpr const char* kTabelle = "[StudentChoice]";
    static constexpr const char* kSchluessel = "STUDENT_ID";

    CDbStudentChoice() { Binden(); }
    CDbStudentChoice(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbStudentChoice>> Spalten();

    std::uint8_t m_NumberAlternativeGiven = 0;
    std::string m_AlternativeCourses;
    std::string m_StandByCourses;

private:
    void Binden();
};

// The table "Alias": an alias (CAlias) per period, keyed by Type (the table
// code of its kind), ALIAS_ID and TERM_ID. ElementIds is kept whole.
class CDbAlias : public CDbStammSatz<CDbAlias, CDbElement0, 0> {
public:
    static constexpr const char* kTabelle = "[Alias]";
    static constexpr const char* kSchluessel = "ALIAS_ID";

    CDbAlias() { Binden(); }
    CDbAlias(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbAlias>> Spalten();

    std::string m_ElementIds;

private:
    void Binden();
};

// The table "Terms": a period of the school year (CPeriode), keyed by its
// TERM_ID (its position in the period list + 1).
class CDbTerms : public CDbStammSatz<CDbTerms, CDbElement, 0> {
public:
    static constexpr const char* kTabelle = "[Terms]";
    static constexpr const char* kSchluessel = "TERM_ID";

    CDbTerms() { Binden(); }
    CDbTerms(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbTerms>> Spalten();

    std::int32_t m_DateFrom = 0;
    std::int32_t m_DateTo = 0;
    std::int32_t m_TERM_ID_Mother = 0;

private:
    void Binden();
};
