#pragma once
// The DOM operations every XML interface shares, over pugixml: creating,
// loading and saving a document, building elements with text and
// attributes, and reading texts, attributes and children. A document is
// parsed as it stands: no DTD and no external entity is ever loaded.
//
// Error codes: -1001 the document could not be made, -1002 the file could
// not be read or parsed (the parser's line, column and reason in
// XmlParseFehler), -1003 the file could not be written.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

inline constexpr int kXmlFehlerDom = -1001;
inline constexpr int kXmlFehlerLaden = -1002;
inline constexpr int kXmlFehlerSpeichern = -1003;

// Where and why a document failed to load. Line and column count from 1;
// both are 0 when the file could not be read at all.
struct XmlParseFehler {
    int zeile = 0;
    int spalte = 0;
    std::string grund;
};

// A new empty document in `dokument` (the previous one is released). 0.
int CreateXmlDocument(std::unique_ptr<pugi::xml_document>& dokument);
// A new document loaded from the file: 0, or -1002 with the parser's error
// in `fehler` (then `dokument` holds what could be read). With
// `kommentare` the comments stay in the document as nodes. With
// `zeilenEnden` the offsets of the line ends of the text the parser read
// are kept there, for XmlZeile.
int LoadXmlDocument(const std::filesystem::path& datei, std::unique_ptr<pugi::xml_document>& dokument,
                    XmlParseFehler& fehler, bool kommentare = false, std::vector<std::size_t>* zeilenEnden = nullptr);
// The line (from 1) a node of a loaded document begins in, by the line
// ends LoadXmlDocument kept; 0 for a node that was not read from the text
// or a text whose lines were not kept.
int XmlZeile(const pugi::xml_node& knoten, const std::vector<std::size_t>& zeilenEnden);
// Writes the document: with `useDomSave` the DOM's own form (UTF-8, tab
// indentation), otherwise the indented text form of xmltextform.h. The file
// is replaced only when complete; 0, or -1003 when it cannot be written.
int SaveXmlDocument(const std::filesystem::path& datei, const pugi::xml_document& dokument, int useDomSave);
// "in line %d, column %d\n%s".
std::string XmlParseErrorText(const XmlParseFehler& fehler);

// ---- Building ----
// A new element of the name appended to the parent, with the text when it
// is not empty; null when the parent cannot take it.
pugi::xml_node AddChildElement(pugi::xml_node parent, std::string_view name, std::string_view text);
// Sets the attribute of an element: 0, or -1 for no element.
int SetXmlAttribute(pugi::xml_node element, std::string_view name, std::string_view wert);
// AddChildElement and then SetXmlAttribute on the new element; null when
// either fails.
pugi::xml_node AddChildElementAttr(pugi::xml_node parent, std::string_view name, std::string_view text,
                                   std::string_view attribut, std::string_view wert);

// ---- Reading ----
// The text of the node and all its descendants; empty for none.
std::string GetNodeText(pugi::xml_node knoten);
// The value of an element's attribute; empty when it is missing.
std::string GetNodeAttribute(pugi::xml_node knoten, std::string_view name);
// The first child node after position `index` (-1: from the first child)
// whose name equals `name` without regard to case. `index` becomes its
// position, or -1 when it is the last child. Null when there is none;
// `index` then stays.
pugi::xml_node FindChildNode(pugi::xml_node parent, std::string_view name, int& index);
// The first child of the name (without case) whose attribute equals the
// value (without case); with an empty attribute name the first child of the
// name. Null when none.
pugi::xml_node FindChildByAttribute(pugi::xml_node parent, std::string_view name, std::string_view attribut,
                                    std::string_view wert);
// GetNodeText of that child, or an empty text.
std::string FindChildText(pugi::xml_node parent, std::string_view name, std::string_view attribut,
                          std::string_view wert);
