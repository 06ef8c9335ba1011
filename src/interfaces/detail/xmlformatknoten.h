#pragma once
// The nodes the XML interchange writer keeps between records.

#include <pugixml.hpp>

#include "interfaces/imexxmlformat.h"

struct CImExXmlFormat::CKnoten {
    // The section the current record kind writes into.
    pugi::xml_node abschnitt;
    // The `times` element of the lesson element written last.
    pugi::xml_node zeiten;
};
