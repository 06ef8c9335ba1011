#pragma once
// A page read back by libxml2's HTML parser: its parse errors, its elements
// in document order (name, attributes, text content) and the text of the
// whole document.

#include <map>
#include <string>
#include <vector>

struct HtmlKnoten {
    std::string name;
    std::map<std::string, std::string> attribute;
    std::string text;
};

struct GeleseneHtmlSeite {
    std::vector<std::string> fehler;
    std::vector<std::string> zellen;    // the texts of the td cells
    std::vector<std::string> elemente;  // the element names
    std::vector<HtmlKnoten> knoten;
    std::string text;

    // The td cells' texts without the line feeds the line writer puts
    // around a cell's content (and the blank before a closing cell).
    [[nodiscard]] std::vector<std::string> ZellTexte() const;
    // The texts of the elements with the name, in document order.
    [[nodiscard]] std::vector<std::string> Texte(const std::string& name) const;
    // The values of the attribute over the elements with the name.
    [[nodiscard]] std::vector<std::string> Attribute(const std::string& name, const std::string& attribut) const;
};

// The page is read in the charset its head names (UTF-8 without one); the
// texts come back as UTF-8.
GeleseneHtmlSeite HtmlLesen(const std::string& html);
