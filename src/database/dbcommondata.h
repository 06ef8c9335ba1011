#pragma once
// CDbCommonData: the recordset of the table CommonData, whose generic rows
// carry the school's general data and the settings the data file keeps in
// its header records. A row is addressed by its block (ID), the owner
// (Owner: 0, or the user of a per-user block) and two positions within the
// block (Number, Number1); each block puts its values into the typed
// generic columns. The table has no USER_ID and none of the optional
// columns of the other model tables.

#include <array>
#include <cstdint>
#include <string>

#include "database/dbelement0.h"

class CDbCommonData : public CDbElement0 {
public:
    // The generic text columns by index into m_aText.
    enum Text : std::uint8_t {
        k10A, k10B, k10C, k10D,
        k20A, k20B, k20C, k20D,
        k50A, k50B, k50C, k50D,
        k100A, k100B, k100C, k100D,
    };
    static constexpr int kSpalten = 53;

    // A scratch record (never opened).
    CDbCommonData();
    CDbCommonData(std::string dsn, CDatabase* db);
    // A scratch copy of the values of `andere` (the row being applied).
    CDbCommonData(const CDbCommonData& andere);
    CDbCommonData& operator=(const CDbCommonData&) = delete;

    [[nodiscard]] std::string GetDefaultSQL() const override { return "[CommonData]"; }
    void DoFieldExchange(CFeldAustausch& fx) override;
    // Clears key, counter, deleted mark and every generic value.
    int CountFields() override;
    // Every value and text whole.
    CDbElement0& CopyFrom(const CDbElement0& anderer) override;
    // Equal key, deleted mark and generic values (texts exactly); Counter
    // is not compared.
    [[nodiscard]] bool IsEqualRow(const CDbCommonData& andere) const;

    // Generic values, FieldBool1 .. FieldBool8 at index 0 .. 7 and so on.
    std::array<bool, 8> m_aBool{};
    std::array<std::uint8_t, 8> m_aByte{};
    std::array<std::int32_t, 8> m_aInt{};
    std::array<std::int32_t, 4> m_aLong{};
    std::array<std::string, 16> m_aText{};
};
