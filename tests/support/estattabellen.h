#pragma once
// The cells of every row of a table of an E-Stat export document.

#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "interfaces/estat/xmltabelle.h"

inline std::vector<std::vector<std::string>> EStatTabellenZeilen(pugi::xml_document* dokument, std::string_view tabelle)
{
    std::vector<std::vector<std::string>> zeilen;
    for (const pugi::xpath_node& row : XmlTabellenPfad(dokument->document_element(), "table[@name=$name]/rows/row", tabelle)) {
        std::vector<std::string> zellen;
        for (const pugi::xml_node cl : row.node().children("cl")) zellen.emplace_back(cl.text().get());
        zeilen.push_back(std::move(zellen));
    }
    return zeilen;
}
