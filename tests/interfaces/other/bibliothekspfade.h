#pragma once
// Where the built libraries the interfaces load lie: the South Tyrol
// library beside the program with its template, and the plug-in test
// library KVUSER.so, which stands in for the partners' libraries.

#include <filesystem>

std::filesystem::path SuedtirolOrdner();
std::filesystem::path StellenplanVorlage();
std::filesystem::path PartnerOrdner();
