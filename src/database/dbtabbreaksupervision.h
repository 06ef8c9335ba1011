#pragma once
// CDbTabBreakSupervision: the break-supervision entries of the corridors
// (table BreakSupervision, code 162), rows of the corridor accessor's
// current corridor, keyed by term, day, break and a running number.

#include <cstdint>
#include <string>
#include <vector>

#include "database/dbtabstamm.h"

class CGang;

class CDbTabBreakSupervision final : public CDbTabUnterzeilen {
public:
    static constexpr int kCode = 162;

    explicit CDbTabBreakSupervision(CDbSitzung& sitzung);

    [[nodiscard]] std::vector<std::string> GetOrderBy() const override;
    // The base comparison without Number, then Day and Lesson, then Number.
    [[nodiscard]] int CompareRecords(const CDbElement0& a, const CDbElement0& b, int flags) const override;
    CElement* FindOwnerElement(const CDbElement0& satz) override;
    [[nodiscard]] bool HasSubRows() const override;
    // The corridor's entries are emptied before its rows are read again,
    // so that a re-read does not double them.
    void BeginSubRows() override;
    int BuildSubSaetze() override;
    bool ReadSatz() override;

private:
    [[nodiscard]] CGang* OwnerGang() const;
};
