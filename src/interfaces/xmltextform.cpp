#include "interfaces/xmltextform.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstddef>

#include "base/textrand.h"
#include "base/utf8.h"

namespace {

constexpr std::string_view kDeklaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";
constexpr std::string_view kZeilenende = "\r\n";
constexpr int kMaxEbenen = 9;

void MaskiertAnfuegen(std::string& aus, std::string_view text, bool attribut)
{
    for (const char c : text) {
        switch (c) {
        case '&': aus += "&amp;"; break;
        case '<': aus += "&lt;"; break;
        case '>': aus += "&gt;"; break;
        case '"': aus += attribut ? "&quot;" : "\""; break;
        // Line ends and tabs of a value would be read back as blanks.
        case '\n': aus += attribut ? "&#10;" : "\n"; break;
        case '\r': aus += "&#13;"; break;
        case '\t': aus += attribut ? "&#9;" : "\t"; break;
        default: aus += c;
        }
    }
}

void RohAnfuegen(pugi::xml_node knoten, std::string& aus)
{
    switch (knoten.type()) {
    case pugi::node_document:
        for (pugi::xml_node kind : knoten.children()) RohAnfuegen(kind, aus);
        break;
    case pugi::node_element:
        aus += '<';
        aus += knoten.name();
        for (pugi::xml_attribute attribut : knoten.attributes()) {
            aus += ' ';
            aus += attribut.name();
            aus += "=\"";
            MaskiertAnfuegen(aus, attribut.value(), true);
            aus += '"';
        }
        if (!knoten.first_child()) {
            aus += "/>";
            break;
        }
        aus += '>';
        for (pugi::xml_node kind : knoten.children()) RohAnfuegen(kind, aus);
        aus += "</";
        aus += knoten.name();
        aus += '>';
        break;
    case pugi::node_pcdata:
    case pugi::node_cdata: MaskiertAnfuegen(aus, knoten.value(), false); break;
    default: break;
    }
}

}  // namespace

std::string XmlRohText(pugi::xml_node knoten)
{
    std::string aus;
    RohAnfuegen(knoten, aus);
    return aus;
}

std::string XmlEinruecken(std::string_view markup)
{
    std::string aus;
    aus.reserve(markup.size() + markup.size() / 2);
    int tiefe = -1;
    // A closing tag brings the next line break; a text after a start tag
    // keeps the element on its line.
    bool umbruchFaellig = true;
    bool amZeilenanfang = true;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < markup.size();) {
        if (markup[i] == '<') {
            if (i + 1 < markup.size() && markup[i + 1] == '/') {
                --tiefe;
                umbruchFaellig = true;
            } else {
                ++tiefe;
            }
            i += 2;
            continue;
        }
        if (markup[i] != '>') {
            ++i;
            continue;
        }
        std::string_view stueck = markup.substr(anfang, i + 1 - anfang);
        if (amZeilenanfang) {
            // Only blanks between tags are dropped; the blanks a text begins
            // with belong to it.
            stueck = Getrimmt(stueck);
            const int ebene = std::clamp(tiefe + (stueck.starts_with("</") ? 1 : 0), 0, kMaxEbenen);
            aus.append(static_cast<std::size_t>(2 * ebene), ' ');
        }
        if (i > 0 && markup[i - 1] == '/') --tiefe;
        aus += stueck;
        const bool tagFolgt = i + 1 < markup.size() && markup[i + 1] == '<';
        if (!tagFolgt) umbruchFaellig = false;
        amZeilenanfang = tagFolgt && umbruchFaellig;
        if (amZeilenanfang) aus += kZeilenende;
        anfang = ++i;
    }
    aus += markup.substr(std::min(anfang, markup.size()));
    aus += kZeilenende;
    return aus;
}

std::string Utf8NachLatin1Xml(std::string_view utf8)
{
    std::string aus;
    aus.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t c = NextUtf8Zeichen(utf8, pos);
        if (c <= 0xFF) {
            aus += static_cast<char>(c);
        } else {
            aus += "&#" + std::to_string(static_cast<unsigned long>(c)) + ';';
        }
    }
    return aus;
}

std::string XmlTextForm(pugi::xml_node wurzel)
{
    std::string aus(kDeklaration);
    aus += kZeilenende;
    aus += XmlEinruecken(Utf8NachLatin1Xml(XmlRohText(wurzel)));
    return aus;
}
