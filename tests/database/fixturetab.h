#pragma once
// The accessor base of the tests' fixture accessors: the table "Fixture"
// keyed and sorted by FIXTURE_ID and TERM_ID.

#include <string>
#include <vector>

#include "database/dbtab.h"

class CDbTabFixtureSchluessel : public CDbTab {
public:
    using CDbTab::CDbTab;

    [[nodiscard]] std::string GetKeyColumn(int i) const override
    {
        if (i == 1) return "FIXTURE_ID";
        if (i == 2) return "TERM_ID";
        return {};
    }
    [[nodiscard]] std::vector<std::string> GetOrderBy() const override
    {
        auto sort = CDbTab::GetOrderBy();
        sort.insert(sort.end(), {"FIXTURE_ID", "TERM_ID"});
        return sort;
    }
};
