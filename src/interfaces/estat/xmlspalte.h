#pragma once
// CXmlSpalte: one column definition of an E-Stat XML table: name, position
// in the document (the index of its cell in every row), type (1 string,
// 2 number, 3 date, 4 float), width, decimals and the primary-key,
// required and active flags. The schema's definitions and those read from
// a document are both of this kind.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_node;
}  // namespace pugi

class CXmlSpalte {
public:
    static constexpr int kString = 1;
    static constexpr int kNumber = 2;
    static constexpr int kDate = 3;
    static constexpr int kFloat = 4;

    // The type name is compared exactly: "number" (width 8 when 0 is
    // given), "date" (always width 10), "float" (width as given); any other
    // name is a string (width 240 when 0 is given).
    CXmlSpalte(std::string_view name, int position, std::string_view typName, int breite, int nachkomma,
               bool pflicht, bool primaer);

    // "string", "number" (also for float) or "date"; empty for another code.
    [[nodiscard]] std::string GetTypName() const;
    // For a float column the width in "#", ".", the decimals in "#"
    // ("#####.#"); empty for the other types.
    [[nodiscard]] std::string GetFormat() const;
    // Writes the `column` element of the definition into `columndef`, in
    // front of `vor` when that is given, else at the end: the attributes
    // type, format, primarykey and required (the last three only when they
    // apply), the name as its text. Null when it cannot be made.
    pugi::xml_node WriteSpalte(pugi::xml_node columndef, pugi::xml_node vor) const;

    std::string m_strName;
    int m_nPos = 0;
    int m_nTyp = kString;
    int m_nBreite = 0;
    int m_nNachkomma = 0;
    bool m_bPrimaer = false;
    bool m_bPflicht = false;
    bool m_bAktiv = true;
};

// The column definitions of a table, indexed by column number; an entry may
// be empty (no definition for that number).
using CXmlSpalten = std::vector<std::unique_ptr<CXmlSpalte>>;
