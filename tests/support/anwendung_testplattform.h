#pragma once
// The platform of a test start of the shell: the program, config, working
// and temporary folders below one fresh folder.

#include <filesystem>

#include "base/pfade.h"

inline CPlattformAngaben AnwendungTestPlattform(const std::filesystem::path& ordner)
{
    CPlattformAngaben plattform;
    plattform.programmDatei = ordner / "bin" / "horix";
    plattform.konfigOrdner = ordner / "konfig";
    plattform.arbeitsOrdner = ordner;
    plattform.tempOrdner = ordner;
    std::filesystem::create_directories(plattform.konfigOrdner);
    return plattform;
}
