#include "support/htmlleser.h"

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

namespace {

void HtmlFehlerSammeln(void* ziel, xmlErrorPtr fehler)
{
    static_cast<GeleseneHtmlSeite*>(ziel)->fehler.emplace_back(fehler->message ? fehler->message : "?");
}

std::string HtmlKnotenText(xmlNode* knoten)
{
    xmlChar* text = xmlNodeGetContent(knoten);
    std::string aus = text ? reinterpret_cast<const char*>(text) : "";
    xmlFree(text);
    return aus;
}

void HtmlKnotenSammeln(xmlNode* knoten, GeleseneHtmlSeite& seite)
{
    for (xmlNode* k = knoten; k != nullptr; k = k->next) {
        if (k->type == XML_ELEMENT_NODE) {
            HtmlKnoten eintrag;
            eintrag.name = reinterpret_cast<const char*>(k->name);
            eintrag.text = HtmlKnotenText(k);
            for (xmlAttr* a = k->properties; a != nullptr; a = a->next) {
                xmlChar* wert = xmlNodeListGetString(k->doc, a->children, 1);
                eintrag.attribute[reinterpret_cast<const char*>(a->name)] = wert ? reinterpret_cast<const char*>(wert) : "";
                xmlFree(wert);
            }
            seite.elemente.push_back(eintrag.name);
            if (eintrag.name == "td")
                seite.zellen.push_back(eintrag.text);
            seite.knoten.push_back(std::move(eintrag));
        }
        HtmlKnotenSammeln(k->children, seite);
    }
}

}  // namespace

std::vector<std::string> GeleseneHtmlSeite::ZellTexte() const
{
    std::vector<std::string> texte;
    for (std::string text : zellen) {
        text.erase(0, text.find_first_not_of('\n') == std::string::npos ? text.size() : text.find_first_not_of('\n'));
        if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\n ") == 0)
            text.resize(text.size() - 2);
        while (!text.empty() && text.back() == '\n')
            text.pop_back();
        texte.push_back(std::move(text));
    }
    return texte;
}

std::vector<std::string> GeleseneHtmlSeite::Texte(const std::string& name) const
{
    std::vector<std::string> aus;
    for (const HtmlKnoten& k : knoten)
        if (k.name == name)
            aus.push_back(k.text);
    return aus;
}

std::vector<std::string> GeleseneHtmlSeite::Attribute(const std::string& name, const std::string& attribut) const
{
    std::vector<std::string> aus;
    for (const HtmlKnoten& k : knoten)
        if (k.name == name)
            if (const auto it = k.attribute.find(attribut); it != k.attribute.end())
                aus.push_back(it->second);
    return aus;
}

// The encoding the page's head names (page files are written in it); UTF-8
// for a page without one or with "utf-8".
namespace {
const char* HtmlKodierung(const std::string& html)
{
    if (html.find("charset=iso-8859-1") != std::string::npos) return "windows-1252";
    if (html.find("charset=iso-8859-2") != std::string::npos) return "ISO-8859-2";
    if (html.find("charset=windows-1250") != std::string::npos) return "windows-1250";
    return "UTF-8";
}
}  // namespace

GeleseneHtmlSeite HtmlLesen(const std::string& html)
{
    GeleseneHtmlSeite seite;
    htmlParserCtxtPtr ctxt = htmlNewParserCtxt();
    xmlSetStructuredErrorFunc(&seite, HtmlFehlerSammeln);
    htmlDocPtr doc = htmlCtxtReadMemory(ctxt, html.data(), static_cast<int>(html.size()), "seite.htm", HtmlKodierung(html),
                                        HTML_PARSE_NONET);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (doc != nullptr) {
        HtmlKnotenSammeln(xmlDocGetRootElement(doc), seite);
        seite.text = HtmlKnotenText(xmlDocGetRootElement(doc));
        xmlFreeDoc(doc);
    } else {
        seite.fehler.emplace_back("no document");
    }
    htmlFreeParserCtxt(ctxt);
    return seite;
}
