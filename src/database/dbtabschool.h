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
    static constexpr int kFehlerNeuDb = 925;
    static constexpr int kFehlerNeu = 926;
    // The longest description of a new school year.
    static constexpr std::size_t kTextLaenge = 50;
    // InsertYear flag: an existing school year answers 2 without a message.
    static constexpr int kStill = 1;

    explicit CDbTabSchoolYear(CDbSitzung& sitzung);
    ~CDbTabSchoolYear() override;

    // Reads all SchoolYear rows into the array, in table order; false (the
    // array unchanged) when the table cannot be read.
    bool LoadRows();
    // The school years of the school in array order, "%d" joined by ",";
    // empty when none.
    [[nodiscard]] std::string GetYearList(std::int32_t school) const;
    // The array's first row of the school and school year; null when none.
    [[nodiscard]] const CDbSchoolYear* FindRow(std::int32_t school, std::int32_t year) const;
    // Inserts the school year of the session's school, its id the value of
    // the year text, stamped with a new change counter and USER_ID 0: 1
    // inserted, 2 it exists (message 10261 unless kStill), 0 refused (text
    // too long, 10262) or failed (codes 925, 926).
    int InsertYear(std::string_view jahr, std::string_view text, int flags);

    // Copies of the SchoolYear rows; the administration dialogs read them.
    std::vector<CDbSchoolYear> m_aSchoolYears;

private:
    std::unique_ptr<CDbSchoolYear> m_pSatz;
};
