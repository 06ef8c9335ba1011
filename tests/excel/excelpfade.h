#pragma once
// Where the built statistics libraries and the packed templates lie.

#include <filesystem>

std::filesystem::path SuedtirolBibliothek();
std::filesystem::path BremenBibliothek();
std::filesystem::path ExcelVorlage(const char* name);
