#pragma once
// The small DIF/ASCII files of the import tests (tests/interfaces/dif/).

#include <filesystem>
#include <string>

std::filesystem::path DifTestDatei(const std::string& name);
