#pragma once
// The cell formats of a workbook's styles part, and the formats derived from
// them when the libraries frame or colour a cell: a derived format is
// the cell's own with one property changed, made once and then reused.

#include <pugixml.hpp>

#include <map>
#include <string>
#include <tuple>

class CZellStile {
public:
    explicit CZellStile(pugi::xml_document& stile);

    // Format `xf` framed: thin lines in the automatic colour on all four
    // sides.
    int MitRahmen(int xf);
    // Format `xf` filled with the colour of the palette index (1 to 56; other
    // values take the fill away).
    int MitFarbIndex(int xf, int farbIndex);

    // A styles part with the least a workbook needs.
    static const char* LeererStilTeil();

private:
    pugi::xml_node Xf(int xf) const;
    int Abgeleitet(int xf, char art, int wert, const char* attribut, const char* anwenden, int neuerWert);
    int RahmenMit(int rahmen);
    int FuellungMit(int farbIndex);

    pugi::xml_document& m_Stile;
    pugi::xml_node m_Xfs;      // cellXfs
    pugi::xml_node m_Rahmen;   // borders
    pugi::xml_node m_Fuellungen;  // fills
    std::map<std::tuple<int, char, int>, int> m_Abgeleitet;
    std::map<int, int> m_RahmenMit;
    std::map<int, int> m_FuellungMit;
};
