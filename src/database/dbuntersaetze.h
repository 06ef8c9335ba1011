#pragma once
// The recordsets of the master-data sub-rows: the lines of a curriculum,
// a teacher's address and a teacher's teaching qualifications.

#include <cstdint>
#include <span>
#include <string>

#include "database/dbbloecke.h"
#include "database/dbelement0.h"
#include "database/dbstammsatz.h"

// The table "PerTabElement": one subject line (CSttFach) of a curriculum,
// keyed by the curriculum's id and the line's Number. The blocks' indicator
// (letter A) governs Block1 to Block5 together.
class CDbPerTabElement : public CDbStammSatz<CDbPerTabElement, CDbElement0, 7>, public CDbBloecke {
public:
    static constexpr const char* kTabelle = "[PerTabElement]";
    static constexpr const char* kSchluessel = "PERIODS_TABLE_ID";
    enum Leer : int { kBloecke, kStudentsMin, kStudentsMax, kLssnWeekMin, kLssnWeekMax, kDoubleMin, kDoubleMax };

    CDbPerTabElement() { Binden(); }
    CDbPerTabElement(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbPerTabElement>> Spalten();

    std::string m_SubjectName;
    std::uint8_t m_StudentsMin = 0;
    std::uint8_t m_StudentsMax = 0;
    std::uint8_t m_LssnWeekMin = 0;
    std::uint8_t m_LssnWeekMax = 0;
    std::uint8_t m_DoubleMin = 0;
    std::uint8_t m_DoubleMax = 0;
    std::int32_t m_ForeignId = 0;
    std::int32_t m_Lehrbereich = 0;
    std::int32_t m_UntKategorie = 0;
    std::int32_t m_UntForm = 0;
    std::string m_UntKatTyp;
    std::string m_TypeF;

private:
    void Binden();
};

// The table "Address": the address (CAdresse) of a teacher, keyed by Type
// (the owner's table code), ID and TERM_ID. The 64-bit address number is
// split into Id1 (modulo 1000000000) and Id2 (the quotient).
class CDbAddress : public CDbStammSatz<CDbAddress, CDbElement0, 0> {
public:
    static constexpr const char* kTabelle = "[Address]";
    static constexpr const char* kSchluessel = "ID";
    static constexpr std::int64_t kIdTeiler = 1000000000;

    CDbAddress() { Binden(); }
    CDbAddress(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbAddress>> Spalten();

    std::string m_PostCode;
    std::string m_Street;
    std::string m_StreetNumber;
    std::string m_Location;
    std::string m_State;
    std::int32_t m_Id1 = 0;
    std::int32_t m_Id2 = 0;

private:
    void Binden();
};

// The table "TeachQuali": one teaching qualification (CLbef) of a teacher,
// keyed by TEACHER_ID, TERM_ID and its position Number.
class CDbTeachQuali : public CDbStammSatz<CDbTeachQuali, CDbElement0, 2> {
public:
    static constexpr const char* kTabelle = "[TeachQuali]";
    static constexpr const char* kSchluessel = "TEACHER_ID";
    enum Leer : int { kSchoolLevelFrom, kSchoolLevelTo };

    CDbTeachQuali() { Binden(); }
    CDbTeachQuali(std::string dsn, CDatabase* db) : CDbStammSatz(std::move(dsn), db) { Binden(); }
    static std::span<const CDbEigeneSpalte<CDbTeachQuali>> Spalten();

    std::string m_SubjectName;
    std::uint8_t m_SchoolLevelFrom = 0;
    std::uint8_t m_SchoolLevelTo = 0;
    std::int32_t m_ForeignId = 0;

private:
    void Binden();
};
