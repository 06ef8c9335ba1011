#pragma once
// The indented text form of an XML document as the interfaces write it:
// the declaration `<?xml version="1.0" encoding="ISO-8859-1"?>`, then every
// tag on a line of its own, an element that holds only a text on one line
// with its tags, indented by two blanks per level (at most nine levels, 18
// blanks). Lines end in CR LF. The bytes are ISO-8859-1 as declared; a
// character that ISO-8859-1 lacks is written as a numeric character
// reference.

#include <string>
#include <string_view>

namespace pugi {
class xml_node;
}  // namespace pugi

// The whole file for the element (a null node gives the declaration and an
// empty line).
std::string XmlTextForm(pugi::xml_node wurzel);

// The compact markup of a node and its descendants (UTF-8): no blanks
// between tags, an element without children as "<name/>", texts and
// attribute values escaped ('>' included, so that only tags hold '<' and
// '>').
std::string XmlRohText(pugi::xml_node knoten);

// The markup laid out line by line as described above (the bytes are taken
// as they are).
std::string XmlEinruecken(std::string_view markup);

// UTF-8 as ISO-8859-1 bytes; a character beyond U+00FF becomes "&#N;"
// (only valid in text and attribute values, where markup puts it).
std::string Utf8NachLatin1Xml(std::string_view utf8);
