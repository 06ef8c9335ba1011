#pragma once
// E-Stat packages for the import tests: tables in the exchange form, each
// with its columns named and its rows as cell texts, written to a file.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace estatpaket {

struct Tabelle {
    std::string name;
    std::vector<std::string> spalten;
    std::vector<std::vector<std::string>> zeilen;
};

inline std::string Text(const std::vector<Tabelle>& tabellen)
{
    std::string text = "<data>";
    for (const Tabelle& t : tabellen) {
        text += "<table name=\"" + t.name + "\"><columndef>";
        for (const std::string& spalte : t.spalten) text += "<column>" + spalte + "</column>";
        text += "</columndef><rows>";
        for (const auto& zeile : t.zeilen) {
            text += "<row>";
            for (const std::string& zelle : zeile) text += zelle.empty() ? "<cl/>" : "<cl>" + zelle + "</cl>";
            text += "</row>";
        }
        text += "</rows></table>";
    }
    return text + "</data>";
}

inline void Schreiben(const std::filesystem::path& datei, const std::vector<Tabelle>& tabellen)
{
    std::ofstream(datei, std::ios::binary) << Text(tabellen);
}

}  // namespace estatpaket
