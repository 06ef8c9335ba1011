#include "interfaces/estat/xmlspalte.h"

#include <pugixml.hpp>

#include <algorithm>

CXmlSpalte::CXmlSpalte(std::string_view name, int position, std::string_view typName, int breite, int nachkomma,
                       bool pflicht, bool primaer)
    : m_strName(name), m_nPos(position), m_nBreite(breite), m_nNachkomma(nachkomma), m_bPrimaer(primaer),
      m_bPflicht(pflicht)
{
    if (typName == "number") {
        m_nTyp = kNumber;
        if (m_nBreite == 0) m_nBreite = 8;
    } else if (typName == "date") {
        m_nTyp = kDate;
        m_nBreite = 10;
    } else if (typName == "float") {
        m_nTyp = kFloat;
    } else {
        m_nTyp = kString;
        if (m_nBreite == 0) m_nBreite = 240;
    }
}

std::string CXmlSpalte::GetTypName() const
{
    switch (m_nTyp) {
    case kString: return "string";
    case kNumber:
    case kFloat: return "number";
    case kDate: return "date";
    default: return {};
    }
}

std::string CXmlSpalte::GetFormat() const
{
    if (m_nTyp != kFloat) return {};
    std::string format(static_cast<std::size_t>(std::max(m_nBreite, 0)), '#');
    format += '.';
    format.append(static_cast<std::size_t>(std::max(m_nNachkomma, 0)), '#');
    return format;
}

pugi::xml_node CXmlSpalte::WriteSpalte(pugi::xml_node columndef, pugi::xml_node vor) const
{
    if (!columndef) return {};
    pugi::xml_node spalte = vor ? columndef.insert_child_before("column", vor) : columndef.append_child("column");
    if (!spalte) return {};
    spalte.append_attribute("type").set_value(GetTypName().c_str());
    if (const std::string format = GetFormat(); !format.empty()) spalte.append_attribute("format").set_value(format.c_str());
    if (m_bPrimaer) spalte.append_attribute("primarykey").set_value("true");
    if (m_bPflicht) spalte.append_attribute("required").set_value("true");
    if (!m_strName.empty()) spalte.append_child(pugi::node_pcdata).set_value(m_strName.c_str());
    return spalte;
}
