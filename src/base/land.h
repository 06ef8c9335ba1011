#pragma once
// The current school's country code as the base services read it (two
// letters such as "DE", "AT", "CZ"; two blanks for "other"), kept in the
// school's parts (`SchulTeile`); the data-file header and the settings
// object set it.

#include <string>
#include <string_view>

const std::string& GetLandKz();
void SetLandKz(std::string_view kennung);
