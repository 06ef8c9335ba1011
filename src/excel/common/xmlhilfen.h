#pragma once
// Helpers over pugixml for the parts of a workbook: elements are matched by
// their local name, whatever prefix the writer of the part chose, and new
// elements take the prefix of their parent.

#include <pugixml.hpp>

#include <filesystem>
#include <string>
#include <string_view>

class CExcelPaket;

std::string_view LokalerName(pugi::xml_node knoten);
// The first child element with the local name; empty when there is none.
pugi::xml_node KindNamens(pugi::xml_node eltern, std::string_view lokal);
// The attribute with the local name (any prefix); empty when there is none.
pugi::xml_attribute AttributNamens(pugi::xml_node knoten, std::string_view lokal);
// A new child element with the parent's prefix, before `vor` (at the end
// when `vor` is empty).
pugi::xml_node KindAnlegen(pugi::xml_node eltern, std::string_view lokal, pugi::xml_node vor = {});
// The child with the local name, made at the end when there is none.
pugi::xml_node KindHolen(pugi::xml_node eltern, std::string_view lokal);
void AttributSetzen(pugi::xml_node knoten, const char* name, std::string_view wert);

// A part of the package read as XML. Throws CExcelFehler when the part is
// missing or no XML.
void TeilLesen(pugi::xml_document& dokument, const CExcelPaket& paket, std::string_view teil,
               const std::filesystem::path& pfad);
// The XML of a document as it is written into a part.
std::string XmlText(const pugi::xml_document& dokument);
