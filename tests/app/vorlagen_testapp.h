#pragma once
// An application object whose settings live in `ordner`/config.

#include <filesystem>
#include <memory>

#include "base/happ.h"

inline std::unique_ptr<CHApp> AppMitKonfigIn(const std::filesystem::path& ordner)
{
    CPlattformAngaben plattform;
    plattform.konfigOrdner = ordner / "config";
    std::filesystem::create_directories(plattform.konfigOrdner);
    return std::make_unique<CHApp>(plattform);
}
