#pragma once
// CDbMasken: the recordset base of the input-format and timetable-format
// tables: name, long name and flags of a mask or format, and its two
// picture-data texts, font and printer.

#include <string>

#include "database/dbelement0.h"

class CDbMasken : public CDbElement0 {
public:
    CDbMasken();
    CDbMasken(std::string dsn, CDatabase* db);

    // The four texts, then the key column the table class binds.
    void DoFieldExchange(CFeldAustausch& fx) override;
    [[nodiscard]] bool IsEqual(const CDbElement0& anderer) const override;
    CDbElement0& CopyFrom(const CDbElement0& anderer) override;
    int CountFields() override;

    std::string m_PictureData1;
    std::string m_PictureData2;
    std::string m_Font;
    std::string m_Printer;

private:
    void SpaltenSetzen();
};
