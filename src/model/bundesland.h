#pragma once
// The school's state code ("BAY", "BRAN", ...; empty when none) as the model
// reads it. The settings object holds the value and hands it here whenever
// it changes.

#include <string>
#include <string_view>

const std::string& GetBundeslandKz();
void SetBundeslandKz(std::string_view kennung);
