#include "interfaces/xmldom.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "base/dateifehler.h"
#include "base/kennbuchstaben.h"
#include "base/pfade.h"
#include "base/texttabelle.h"
#include "base/utf8.h"
#include "interfaces/xmltextform.h"

namespace {

bool GleichOhneGross(const char* a, std::string_view b) { return CompareNational(a, b) == 0; }

// Line and column (from 1, the column in characters) of a byte offset of
// UTF-8 text.
void ZeileUndSpalte(std::string_view text, std::size_t offset, XmlParseFehler& fehler)
{
    offset = std::min(offset, text.size());
    const std::string_view davor = text.substr(0, offset);
    const std::size_t zeilenAnfang = davor.rfind('\n');
    const std::size_t anfang = zeilenAnfang == std::string_view::npos ? 0 : zeilenAnfang + 1;
    fehler.zeile = static_cast<int>(std::count(davor.begin(), davor.end(), '\n')) + 1;
    fehler.spalte = static_cast<int>(Utf8Zeichenzahl(davor.substr(anfang))) + 1;
}

// Why the parser stopped, in the planner's words: a text that ends inside
// the document (at its offset) was cut short.
std::string ParseGrund(const pugi::xml_parse_result& ergebnis, std::size_t laenge)
{
    constexpr int kTexte = 90851;
    enum Zeile { kKeinDokument = 1, kAbgeschnitten, kNichtGeschlossen, kKeinXml, kKeinSpeicher };
    switch (ergebnis.status) {
    case pugi::status_no_document_element: return LinguaText(kTexte, kKeinDokument);
    case pugi::status_out_of_memory: return LinguaText(kTexte, kKeinSpeicher);
    default: break;
    }
    if (ergebnis.offset >= 0 && static_cast<std::size_t>(ergebnis.offset) + 1 >= laenge) {
        return LinguaText(kTexte, kAbgeschnitten);
    }
    if (ergebnis.status == pugi::status_end_element_mismatch || ergebnis.status == pugi::status_bad_end_element) {
        return LinguaText(kTexte, kNichtGeschlossen);
    }
    return LinguaText(kTexte, kKeinXml);
}

std::string Latin1NachUtf8(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (const char c : bytes) AppendUtf8(text, static_cast<unsigned char>(c));
    return text;
}

}  // namespace

int CreateXmlDocument(std::unique_ptr<pugi::xml_document>& dokument)
{
    dokument = std::make_unique<pugi::xml_document>();
    return 0;
}

int LoadXmlDocument(const std::filesystem::path& datei, std::unique_ptr<pugi::xml_document>& dokument,
                    XmlParseFehler& fehler, bool kommentare, std::vector<std::size_t>* zeilenEnden)
{
    if (zeilenEnden != nullptr) zeilenEnden->clear();
    fehler = {};
    CreateXmlDocument(dokument);
    std::error_code ec;
    if (std::filesystem::is_directory(datei, ec)) ec = std::make_error_code(std::errc::is_a_directory);
    std::string inhalt;
    if (!ec) {
        errno = 0;
        std::ifstream ein(datei, std::ios::binary);
        if (ein) inhalt.assign(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
        if (!ein && !ein.eof()) ec = std::error_code(errno != 0 ? errno : ENOENT, std::generic_category());
    }
    if (ec) {
        fehler.grund = FileErrorText(DateiFehlerUrsache(ec));
        return kXmlFehlerLaden;
    }
    // The default parse leaves a document type declaration out and replaces
    // no entity but the five of XML itself.
    const unsigned int optionen = kommentare ? pugi::parse_default | pugi::parse_comments : pugi::parse_default;
    const pugi::xml_parse_result ergebnis = dokument->load_buffer(inhalt.data(), inhalt.size(), optionen);
    // The parser counts in the text it converted to UTF-8.
    const auto text = [&] { return ergebnis.encoding == pugi::encoding_latin1 ? Latin1NachUtf8(inhalt) : inhalt; };
    if (ergebnis) {
        // Text of 16 or 32 bits is counted in other units: no lines then.
        if (zeilenEnden != nullptr && (ergebnis.encoding == pugi::encoding_utf8 || ergebnis.encoding == pugi::encoding_latin1)) {
            const std::string gelesen = text();
            for (std::size_t i = gelesen.find('\n'); i != std::string::npos; i = gelesen.find('\n', i + 1)) {
                zeilenEnden->push_back(i);
            }
            // The end of the text ends the last line.
            zeilenEnden->push_back(gelesen.size());
        }
        return 0;
    }
    fehler.grund = ParseGrund(ergebnis, inhalt.size());
    ZeileUndSpalte(text(), static_cast<std::size_t>(std::max<std::ptrdiff_t>(ergebnis.offset, 0)), fehler);
    return kXmlFehlerLaden;
}

int XmlZeile(const pugi::xml_node& knoten, const std::vector<std::size_t>& zeilenEnden)
{
    const std::ptrdiff_t stelle = knoten ? knoten.offset_debug() : -1;
    if (stelle < 0 || zeilenEnden.empty()) return 0;
    const auto davor = std::ranges::lower_bound(zeilenEnden, static_cast<std::size_t>(stelle));
    return static_cast<int>(davor - zeilenEnden.begin()) + 1;
}

int SaveXmlDocument(const std::filesystem::path& datei, const pugi::xml_document& dokument, int useDomSave)
{
    std::string inhalt;
    if (useDomSave != 0) {
        std::ostringstream aus;
        dokument.save(aus, "\t", pugi::format_default, pugi::encoding_utf8);
        inhalt = aus.str();
    } else {
        inhalt = XmlTextForm(dokument.document_element());
    }
    return DateiErsetzen(datei, inhalt) ? 0 : kXmlFehlerSpeichern;
}

std::string XmlParseErrorText(const XmlParseFehler& fehler)
{
    return "in line " + std::to_string(fehler.zeile) + ", column " + std::to_string(fehler.spalte) + "\n" +
           fehler.grund;
}

pugi::xml_node AddChildElement(pugi::xml_node parent, std::string_view name, std::string_view text)
{
    pugi::xml_node element = parent.append_child(std::string(name).c_str());
    if (element && !text.empty()) element.text().set(std::string(text).c_str());
    return element;
}

int SetXmlAttribute(pugi::xml_node element, std::string_view name, std::string_view wert)
{
    if (element.type() != pugi::node_element) return -1;
    const std::string schluessel(name);
    pugi::xml_attribute attribut = element.attribute(schluessel.c_str());
    if (!attribut) attribut = element.append_attribute(schluessel.c_str());
    return attribut.set_value(std::string(wert).c_str()) ? 0 : -1;
}

pugi::xml_node AddChildElementAttr(pugi::xml_node parent, std::string_view name, std::string_view text,
                                   std::string_view attribut, std::string_view wert)
{
    pugi::xml_node element = AddChildElement(parent, name, text);
    if (!element || SetXmlAttribute(element, attribut, wert) != 0) return {};
    return element;
}

std::string GetNodeText(pugi::xml_node knoten)
{
    if (knoten.type() == pugi::node_pcdata || knoten.type() == pugi::node_cdata) return knoten.value();
    std::string text;
    for (pugi::xml_node kind : knoten.children()) text += GetNodeText(kind);
    return text;
}

std::string GetNodeAttribute(pugi::xml_node knoten, std::string_view name)
{
    if (knoten.type() != pugi::node_element) return {};
    return knoten.attribute(std::string(name).c_str()).value();
}

pugi::xml_node FindChildNode(pugi::xml_node parent, std::string_view name, int& index)
{
    int position = 0;
    for (pugi::xml_node kind = parent.first_child(); kind; kind = kind.next_sibling(), ++position) {
        if (position <= index || !GleichOhneGross(kind.name(), name)) continue;
        index = kind.next_sibling() ? position : -1;
        return kind;
    }
    return {};
}

pugi::xml_node FindChildByAttribute(pugi::xml_node parent, std::string_view name, std::string_view attribut,
                                    std::string_view wert)
{
    for (pugi::xml_node kind : parent.children()) {
        if (!GleichOhneGross(kind.name(), name)) continue;
        if (attribut.empty() || CompareNational(GetNodeAttribute(kind, attribut), wert) == 0) return kind;
    }
    return {};
}

std::string FindChildText(pugi::xml_node parent, std::string_view name, std::string_view attribut,
                          std::string_view wert)
{
    return GetNodeText(FindChildByAttribute(parent, name, attribut, wert));
}
