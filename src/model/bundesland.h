#pragma once
// The current school's state code ("BAY", "BRAN", ...; empty when none), a
// part of the school: the data-file header sets it, the model reads it.

#include <string>
#include <string_view>

const std::string& GetBundeslandKz();
void SetBundeslandKz(std::string_view kennung);
