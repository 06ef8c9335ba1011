#pragma once
// CXmlTabelle: one named table of an E-Stat XML document, read or written
// in place: a `table` element (attribute `name`) under the document's root
// with a `columndef` of `column` elements and a `rows` element of `row`
// elements, each row one `cl` element per cell. Every value is text; the
// rows and cells stay nodes of the document.
//
// Column numbers: a table made from the schema is addressed by schema
// position; a loaded table by the column catalogue's numbers
// (estatschema.h), wherever the document has the column.
//
// A node or column that a call needs and the document lacks (no `rows`
// element, a row or cell beyond the last, a column number beyond the
// definitions) ends the call with its failure result and sets the missing
// node mark (`KnotenFehlt`), which the interface object that drives an
// import or export reports.

#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "interfaces/estat/xmlspalte.h"

class CXmlTabelle {
public:
    CXmlTabelle(pugi::xml_document* dokument, std::string_view name);
    ~CXmlTabelle();
    CXmlTabelle(const CXmlTabelle&) = delete;
    CXmlTabelle& operator=(const CXmlTabelle&) = delete;

    // Writes the table under the document's root from the active column
    // definitions (every entry must hold one). A given document and a
    // non-empty name replace the table's. 0, or -1 (nothing is added).
    int Create(pugi::xml_document* dokument, std::string_view name);
    // Reads the column definitions and the rows of the table of that name.
    // 0 loaded, 1 no such table or no rows, -1 no root element or no
    // `rows` element in the table.
    int Load(pugi::xml_document* dokument, std::string_view name);
    // Fills `spalten` from the table's `column` elements, each at its
    // catalogue number (names the catalogue does not know are dropped).
    // 0, 1 no columns, -1 no root element.
    static int LoadSpalten(const pugi::xml_document* dokument, std::string_view name, CXmlSpalten& spalten);

    // The row (its cells are its children); null beyond the last row.
    [[nodiscard]] pugi::xml_node GetZeile(int zeile);
    // The first row whose cell in the column (-1: the key column) holds
    // exactly the text; null when none.
    [[nodiscard]] pugi::xml_node FindZeile(std::string_view text, int spalte);
    // The position of the first definition of that exact name; -1 when none.
    [[nodiscard]] int FindSpalte(std::string_view name) const;
    // The cell's text: 0, or -1 with the text emptied. With `roh` the
    // column number is the position itself.
    int GetZellText(pugi::xml_node zeile, int spalte, std::string& text, bool roh);
    // 0, or -1.
    int SetZellText(pugi::xml_node zeile, int spalte, std::string_view text);
    // Appends a new row to the `rows` element: 0, or -1 without one.
    int AddZeile(pugi::xml_node& zeile);
    // Appends a cell (`cl`) with the text (an empty one only sets no text,
    // the force flag aside): 0, or -1 for no row.
    int AddZelle(pugi::xml_node zeile, std::string_view text, bool erzwingen);
    // Writes a new `column` element from the definition in place of the
    // first one of the name; the rows stay as they are. 0 (also when no
    // column has the name), 1 no columns, -1 no root element.
    int ReplaceSpalte(std::string_view name, const CXmlSpalte& definition);
    // Deletes every definition.
    static void DeleteSpalten(CXmlSpalten& spalten) { spalten.clear(); }

    [[nodiscard]] bool KnotenFehlt() const { return m_bKnotenFehlt; }

    pugi::xml_document* m_pDoc = nullptr;
    pugi::xpath_node_set m_ZeilenListe;
    pugi::xml_node m_Tabelle;
    pugi::xml_node m_ZeilenElement;
    std::string m_strName;
    CXmlSpalten m_arSpalten;
    int m_nKeySpalte = 0;
    int m_nZeilen = 0;

private:
    // The cell position of a column number, or -1 (the missing mark set).
    int Position(int spalte, bool roh);
    // The cell at the position; null (the missing mark set) beyond the last.
    pugi::xml_node Zelle(pugi::xml_node zeile, int position);
    void Ersetzen(pugi::xml_document* dokument, std::string_view name);

    bool m_bKnotenFehlt = false;
};

// The text of a node as the DOM gives it: its own and its descendants' texts.
[[nodiscard]] std::string XmlKnotenText(pugi::xml_node knoten);
// Nodes of the document's root selected by a path in which `$name` stands
// for the table name (passed as a variable, never pasted into the path).
[[nodiscard]] pugi::xpath_node_set XmlTabellenPfad(pugi::xml_node wurzel, const char* pfad, std::string_view name);
