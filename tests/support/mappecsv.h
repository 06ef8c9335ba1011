#pragma once
// A written workbook opened by LibreOffice, as the user opens it: its first
// sheet converted to CSV with every formula computed, one line a row.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/pfade.h"
#include "support/prozessausgabe.h"

inline std::vector<std::string> AlsCsv(const CPrivaterOrdner& ordner, const std::filesystem::path& mappe)
{
    const std::filesystem::path profil = ordner.Pfad() / "profil";
    const std::string ausgabe = ProzessAusgabe("soffice --headless '-env:UserInstallation=file://" + profil.string() +
                                               "' --convert-to csv --outdir '" + ordner.Pfad().string() + "' '" +
                                               mappe.string() + "' 2>&1");
    std::ifstream csv(ordner.Pfad() / std::filesystem::path(mappe).replace_extension(".csv").filename());
    EXPECT_TRUE(csv) << ausgabe;
    std::vector<std::string> zeilen;
    for (std::string zeile; std::getline(csv, zeile);) zeilen.push_back(zeile);
    return zeilen;
}
