#pragma once
// The E-Stat data folder of a test: [BW-EStat] datapath names
// "<basis>/estat", which is created, and the school's E-Stat data start
// empty.

#include <gtest/gtest.h>

#include <filesystem>

#include "base/happ.h"
#include "interfaces/estat/estatdaten.h"

inline void EStatTestOrdner(CHApp& app, const std::filesystem::path& basis)
{
    ASSERT_TRUE(app.WriteSettingString("BW-EStat", "datapath", (basis / "estat").string(), 1));
    std::filesystem::create_directories(basis / "estat");
    GetEStatDaten().Reset();
}
