#pragma once
// What the tests of the settings files, the settings stores and the log file
// share: files as bytes on disk, and platform values inside a test folder.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/pfade.h"

namespace einstellungstest {

inline void Schreiben(const std::filesystem::path& datei, const std::string& bytes)
{
    std::filesystem::create_directories(datei.parent_path());
    std::ofstream(datei, std::ios::binary) << bytes;
}

inline std::string Lesen(const std::filesystem::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// The program "bin/horix", the config folder "config" (not made), the
// working folder "work", the temporary folder "tmp" and the user "anna",
// all below `basis`.
inline CPlattformAngaben Plattform(const std::filesystem::path& basis)
{
    CPlattformAngaben plattform;
    plattform.programmDatei = basis / "bin" / "horix";
    plattform.konfigOrdner = basis / "config";
    plattform.arbeitsOrdner = basis / "work";
    plattform.tempOrdner = basis / "tmp";
    plattform.benutzer = "anna";
    for (const auto& ordner : {plattform.ProgrammOrdner(), plattform.arbeitsOrdner, plattform.tempOrdner}) {
        std::filesystem::create_directories(ordner);
    }
    return plattform;
}

}  // namespace einstellungstest
