#pragma once
// CDbTabSchool and CDbTabSchoolYear: the accessors of the School and
// SchoolYear tables, with copies of all their rows for the login and
// administration dialogs. A school's id is the value of its school number
// text, made non-negative.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "database/dbschool.h"
#include "database/dbtab.h"

class CDbTabSchool final : public CDbTab {
public:
    static constexpr int kFehlerNeuDb = 927;
    static constexpr int kFehlerNeu = 928;
    static constexpr int kFehlerZeileDb = 929;
    static constexpr int kFehlerZeile = 930;
    // The longest name of a new school.
    static constexpr std::size_t kNameLaenge = 50;
    // FormatSchoolText flag: "Schulnummer: " in front.
    static constexpr int kMitTitel = 1;

    explicit CDbTabSchool(CDbSitzung& sitzung);
    ~CDbTabSchool() override;

    // Whether a school with the number exists.
    bool SchoolExists(std::string_view nummer);
    // Reads all School rows into the array; false when they cannot be read.
    bool ReadSchools();
    // Writes the login's school row (made when missing); false when it
    // failed.
    bool WriteSchoolRow(int flag);
    // The number text as shown: with kMitTitel after "Schulnummer: ", and
    // followed by " (id)" when the text is not the plain number.
    [[nodiscard]] static std::string FormatSchoolText(std::string_view nummer, int flags);
    // Creates a school: 1 created, 2 it exists (message 10261), 0 refused
    // (name too long, 10262) or failed.
    int CreateSchool(std::string_view nummer, std::string_view name);

    std::vector<CDbSchool> m_aSchools;

private:
    std::unique_ptr<CDbSchool> m_pSatz;
};

class CDbTabSchoolYear final : public CDbTab {
public:
    explicit CDbTabSchoolYear(CDbSitzung& sitzung);
    ~CDbTabSchoolYear() override;

    // Reads all SchoolYear rows into the array, in table order; false (the
    // array unchanged) when the table cannot be read.
    bool LoadRows();
    // The school years of the school in array order, "%d" joined by ",";
    // empty when none.
    [[nodiscard]] std::string GetYearList(std::int32_t school) const;

    // Copies of the SchoolYear rows; the administration dialogs read them.
    // Gap: the school-year administration (schools, school years and
    // versions) writes them.
    std::vector<CDbSchoolYear> m_aSchoolYears;

private:
    std::unique_ptr<CDbSchoolYear> m_pSatz;
};
