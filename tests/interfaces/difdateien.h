#pragma once
// The small DIF/ASCII files of the import tests (tests/interfaces/dif/) and
// the XML files of the XML tests (tests/interfaces/xml/).

#include <filesystem>
#include <string>

std::filesystem::path DifTestDatei(const std::string& name);
std::filesystem::path XmlTestDatei(const std::string& name);
