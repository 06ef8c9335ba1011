#include "interfaces/estat/estatspaltenmap.h"

#include <pugixml.hpp>

#include "interfaces/estat/xmltabelle.h"

int EStatMapSpalten(const pugi::xml_document& dokument, std::string_view tabelle, const CXmlSpalten& schema,
                    CXmlSpalten& map, int& fehler)
{
    map.clear();
    const pugi::xml_node wurzel = dokument.document_element();
    if (!wurzel) {
        fehler = kEStatMapKeineWurzel;
        return -1;
    }
    const pugi::xpath_node_set spalten = XmlTabellenPfad(wurzel, "table[@name=$name]/columndef/column", tabelle);
    if (spalten.empty()) {
        // A column definition without columns is an empty list; without
        // one there is no list at all.
        const bool columndef = !XmlTabellenPfad(wurzel, "table[@name=$name]/columndef", tabelle).empty();
        fehler = columndef ? 0 : kEStatMapKeineSpalten;
        return 1;
    }
    fehler = 0;
    for (const auto& definition : schema) {
        int position = -1;
        if (definition != nullptr) {
            for (std::size_t i = 0; i < spalten.size(); ++i) {
                if (XmlKnotenText(spalten[i].node()) == definition->m_strName) {
                    position = static_cast<int>(i);
                    break;
                }
            }
        }
        map.push_back(std::make_unique<CXmlSpalte>("", position, "string", 0, 0, false, false));
    }
    return 0;
}
