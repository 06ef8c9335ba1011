#pragma once
// CDbTableInfo: the recordset of the table TableInfo, one row per table
// code within a school, school year and version: the highest id, sort
// number and lesson number reserved for the table, and (in the common
// columns Counter and USER_ID) the change counter of the table's last
// change and who made it. Type holds the table code, ID is always 0.

#include <cstdint>
#include <string>
#include <utility>

#include "database/dbelement0.h"

class CDbTableInfo : public CDbElement0 {
public:
    CDbTableInfo() { Binden(); }
    CDbTableInfo(std::string dsn, CDatabase* db) : CDbElement0(std::move(dsn), db) { Binden(); }

    [[nodiscard]] std::string GetDefaultSQL() const override { return "[TableInfo]"; }
    void DoFieldExchange(CFeldAustausch& fx) override;
    int CountFields() override;
    CDbElement0& CopyFrom(const CDbElement0& anderer) override;

    std::int32_t m_Date = 0;
    std::int32_t m_Time = 0;
    std::int32_t m_IdMax = 0;
    std::int32_t m_SortIdMax = 0;
    std::int32_t m_LessonNrMax = 0;

private:
    void Binden();
};
