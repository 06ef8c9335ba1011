#include "interfaces/estat/xmltabelle.h"

#include <cstdlib>
#include <string>

#include "base/kennbuchstaben.h"
#include "interfaces/estat/estatschema.h"
#include "interfaces/xmldom.h"

namespace {

bool XmlTabGleichOhneGross(std::string_view a, std::string_view b) { return CompareNational(a, b) == 0; }

}  // namespace

std::string XmlKnotenText(pugi::xml_node knoten) { return GetNodeText(knoten); }

pugi::xpath_node_set XmlTabellenPfad(pugi::xml_node wurzel, const char* pfad, std::string_view name)
{
    if (!wurzel) return {};
    pugi::xpath_variable_set variablen;
    variablen.set("name", std::string(name).c_str());
    const pugi::xpath_query abfrage(pfad, &variablen);
    if (!abfrage) return {};
    pugi::xpath_node_set knoten = abfrage.evaluate_node_set(wurzel);
    knoten.sort();
    return knoten;
}

CXmlTabelle::CXmlTabelle(pugi::xml_document* dokument, std::string_view name) : m_pDoc(dokument), m_strName(name) {}

CXmlTabelle::~CXmlTabelle() { DeleteSpalten(m_arSpalten); }

void CXmlTabelle::Ersetzen(pugi::xml_document* dokument, std::string_view name)
{
    if (dokument != nullptr && dokument != m_pDoc) m_pDoc = dokument;
    if (!name.empty()) m_strName = std::string(name);
}

int CXmlTabelle::Create(pugi::xml_document* dokument, std::string_view name)
{
    Ersetzen(dokument, name);
    if (m_pDoc == nullptr) return -1;
    pugi::xml_node wurzel = m_pDoc->document_element();
    if (!wurzel) {
        m_bKnotenFehlt = true;
        return -1;
    }
    pugi::xml_node tabelle = wurzel.append_child("table");
    if (!tabelle) return -1;
    tabelle.append_attribute("name").set_value(m_strName.c_str());
    pugi::xml_node columndef = tabelle.append_child("columndef");
    for (const auto& spalte : m_arSpalten) {
        if (spalte == nullptr || (spalte->m_bAktiv && !spalte->WriteSpalte(columndef, {}))) {
            // The table stays out of the document.
            wurzel.remove_child(tabelle);
            if (spalte == nullptr) m_bKnotenFehlt = true;
            return -1;
        }
    }
    m_ZeilenElement = tabelle.append_child("rows");
    m_Tabelle = tabelle;
    return 0;
}

int CXmlTabelle::Load(pugi::xml_document* dokument, std::string_view name)
{
    Ersetzen(dokument, name);
    if (m_pDoc == nullptr) {
        m_bKnotenFehlt = true;
        return -1;
    }
    LoadSpalten(m_pDoc, m_strName, m_arSpalten);
    const pugi::xml_node wurzel = m_pDoc->document_element();
    if (!wurzel) return -1;
    const pugi::xpath_node_set tabellen = XmlTabellenPfad(wurzel, "table[@name=$name]", m_strName);
    if (tabellen.empty()) return 1;
    m_Tabelle = tabellen.first().node();
    const pugi::xpath_node_set rows = XmlTabellenPfad(wurzel, "table[@name=$name]/rows", m_strName);
    if (rows.empty()) {
        // A table without its rows element: nothing can be read or added.
        m_bKnotenFehlt = true;
        return -1;
    }
    m_ZeilenElement = rows.first().node();
    m_ZeilenListe = XmlTabellenPfad(wurzel, "table[@name=$name]/rows/row", m_strName);
    m_nZeilen = static_cast<int>(m_ZeilenListe.size());
    for (std::size_t i = 0; i < m_arSpalten.size(); ++i) {
        if (m_arSpalten[i] != nullptr && m_arSpalten[i]->m_bPrimaer) {
            m_nKeySpalte = static_cast<int>(i);
            break;
        }
    }
    return 0;
}

int CXmlTabelle::LoadSpalten(const pugi::xml_document* dokument, std::string_view name, CXmlSpalten& spalten)
{
    if (dokument == nullptr) return -1;
    const pugi::xml_node wurzel = dokument->document_element();
    if (!wurzel) return -1;
    const pugi::xpath_node_set liste = XmlTabellenPfad(wurzel, "table[@name=$name]/columndef/column", name);
    if (liste.empty()) return 1;
    spalten.resize(liste.size());
    int i = 0;
    for (const pugi::xpath_node& treffer : liste) {
        const pugi::xml_node element = treffer.node();
        const std::string spaltenName = XmlKnotenText(element);
        const pugi::xml_attribute typAttr = element.attribute("type");
        std::string typ = typAttr ? typAttr.value() : "number";
        int breite = 0;
        if (const pugi::xml_attribute format = element.attribute("format")) {
            const std::string_view formatText = format.value();
            if (XmlTabGleichOhneGross(typ, "number")) {
                breite = static_cast<int>(formatText.size());
                if (formatText.find('.') != std::string_view::npos) {
                    typ = "float";
                    breite = 0;
                }
            } else if (XmlTabGleichOhneGross(typ, "string")) {
                breite = std::atoi(format.value());
            }
        }
        const bool primaer = XmlTabGleichOhneGross(element.attribute("primarykey").value(), "true");
        const bool pflicht = XmlTabGleichOhneGross(element.attribute("required").value(), "true");
        auto definition = std::make_unique<CXmlSpalte>(spaltenName, i, typ, breite, 0, pflicht, primaer);
        ++i;
        const int nummer = EStatKatalogNummer(spaltenName);
        if (nummer < 0) continue;
        if (static_cast<std::size_t>(nummer) >= spalten.size()) spalten.resize(static_cast<std::size_t>(nummer) + 1);
        spalten[static_cast<std::size_t>(nummer)] = std::move(definition);
    }
    return 0;
}

pugi::xml_node CXmlTabelle::GetZeile(int zeile)
{
    if (zeile < 0 || zeile >= static_cast<int>(m_ZeilenListe.size())) {
        m_bKnotenFehlt = true;
        return {};
    }
    return m_ZeilenListe[static_cast<std::size_t>(zeile)].node();
}

int CXmlTabelle::Position(int spalte, bool roh)
{
    if (spalte == -1) return m_nKeySpalte;
    if (roh) return spalte;
    if (spalte < 0 || spalte >= static_cast<int>(m_arSpalten.size())) {
        m_bKnotenFehlt = true;
        return -1;
    }
    const auto& definition = m_arSpalten[static_cast<std::size_t>(spalte)];
    return definition != nullptr ? definition->m_nPos : spalte;
}

pugi::xml_node CXmlTabelle::Zelle(pugi::xml_node zeile, int position)
{
    if (!zeile || position < 0) {
        m_bKnotenFehlt = true;
        return {};
    }
    int i = 0;
    for (pugi::xml_node zelle = zeile.first_child(); zelle; zelle = zelle.next_sibling(), ++i) {
        if (i == position) return zelle;
    }
    m_bKnotenFehlt = true;
    return {};
}

pugi::xml_node CXmlTabelle::FindZeile(std::string_view text, int spalte)
{
    const int position = Position(spalte, false);
    if (position < 0) return {};
    for (int i = 0; i < m_nZeilen && i < static_cast<int>(m_ZeilenListe.size()); ++i) {
        const pugi::xml_node zeile = m_ZeilenListe[static_cast<std::size_t>(i)].node();
        const pugi::xml_node zelle = Zelle(zeile, position);
        if (!zelle) return {};
        if (XmlKnotenText(zelle) == text) return zeile;
    }
    return {};
}

int CXmlTabelle::FindSpalte(std::string_view name) const
{
    for (const auto& definition : m_arSpalten) {
        if (definition != nullptr && definition->m_strName == name) return definition->m_nPos;
    }
    return -1;
}

int CXmlTabelle::GetZellText(pugi::xml_node zeile, int spalte, std::string& text, bool roh)
{
    text.clear();
    const pugi::xml_node zelle = Zelle(zeile, Position(spalte, roh));
    if (!zelle) return -1;
    text = XmlKnotenText(zelle);
    return 0;
}

int CXmlTabelle::SetZellText(pugi::xml_node zeile, int spalte, std::string_view text)
{
    pugi::xml_node zelle = Zelle(zeile, Position(spalte, false));
    if (!zelle) return -1;
    while (zelle.first_child()) zelle.remove_child(zelle.first_child());
    if (!text.empty()) zelle.append_child(pugi::node_pcdata).set_value(std::string(text).c_str());
    return 0;
}

int CXmlTabelle::AddZeile(pugi::xml_node& zeile)
{
    zeile = m_ZeilenElement ? m_ZeilenElement.append_child("row") : pugi::xml_node{};
    if (!zeile) {
        m_bKnotenFehlt = true;
        return -1;
    }
    return 0;
}

int CXmlTabelle::AddZelle(pugi::xml_node zeile, std::string_view text, bool erzwingen)
{
    pugi::xml_node zelle = zeile ? zeile.append_child("cl") : pugi::xml_node{};
    if (!zelle) {
        m_bKnotenFehlt = true;
        return -1;
    }
    if (!text.empty() || erzwingen) {
        if (!text.empty()) zelle.append_child(pugi::node_pcdata).set_value(std::string(text).c_str());
    }
    return 0;
}

int CXmlTabelle::ReplaceSpalte(std::string_view name, const CXmlSpalte& definition)
{
    if (m_pDoc == nullptr) return -1;
    const pugi::xml_node wurzel = m_pDoc->document_element();
    if (!wurzel) return -1;
    const pugi::xpath_node_set liste = XmlTabellenPfad(wurzel, "table[@name=$name]/columndef/column", m_strName);
    if (liste.empty()) return 1;
    for (const pugi::xpath_node& treffer : liste) {
        const pugi::xml_node alt = treffer.node();
        if (XmlKnotenText(alt) != name) continue;
        pugi::xml_node columndef = alt.parent();
        if (!definition.WriteSpalte(columndef, alt)) return -1;
        columndef.remove_child(alt);
        break;
    }
    return 0;
}
