#pragma once
// The school's country code as the base services read it (two letters such
// as "DE", "AT", "CZ"; two blanks for "other"). The settings object of the
// model owns the value and hands it here whenever it changes.

#include <string>
#include <string_view>

const std::string& GetLandKz();
void SetLandKz(std::string_view kennung);
