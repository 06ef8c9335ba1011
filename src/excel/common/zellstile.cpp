#include "excel/common/zellstile.h"

#include "excel/common/xmlhilfen.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The collections of a styles part in the order the format wants them.
constexpr std::array<std::string_view, 11> kStilReihenfolge = {
    "numFmts", "fonts", "fills", "borders", "cellStyleXfs", "cellXfs", "cellStyles", "dxfs", "tableStyles", "colors",
    "extLst"};

// The sides of a frame in the order the format wants them.
constexpr std::array<std::string_view, 7> kSeitenReihenfolge = {"left",     "right",    "top",       "bottom",
                                                                 "diagonal", "vertical", "horizontal"};

// The frame of a written row: each cell's four sides.
constexpr std::array<std::string_view, 4> kRahmenSeiten = {"left", "right", "top", "bottom"};

pugi::xml_node Element(pugi::xml_node eltern, std::size_t nummer)
{
    std::size_t i = 0;
    for (pugi::xml_node kind = eltern.first_child(); kind; kind = kind.next_sibling()) {
        if (kind.type() != pugi::node_element) continue;
        if (i++ == nummer) return kind;
    }
    return {};
}

int ElementZahl(pugi::xml_node eltern)
{
    int zahl = 0;
    for (pugi::xml_node kind = eltern.first_child(); kind; kind = kind.next_sibling()) {
        if (kind.type() == pugi::node_element) ++zahl;
    }
    return zahl;
}

// A new last element of a collection; its count follows.
pugi::xml_node Anhaengen(pugi::xml_node sammlung, pugi::xml_node vorlage, std::string_view lokal)
{
    pugi::xml_node neu = vorlage ? sammlung.append_copy(vorlage) : KindAnlegen(sammlung, lokal);
    AttributSetzen(sammlung, "count", std::to_string(ElementZahl(sammlung)));
    return neu;
}

// The collection of the styles part, made in its place when it is missing.
pugi::xml_node StilSammlung(pugi::xml_node wurzel, std::string_view lokal)
{
    if (const pugi::xml_node da = KindNamens(wurzel, lokal)) return da;
    const auto stelle = std::find(kStilReihenfolge.begin(), kStilReihenfolge.end(), lokal);
    pugi::xml_node vor;
    for (auto it = stelle; it != kStilReihenfolge.end() && !vor; ++it) vor = KindNamens(wurzel, *it);
    return KindAnlegen(wurzel, lokal, vor);
}

void SeiteSetzen(pugi::xml_node rahmen, std::string_view seite)
{
    pugi::xml_node knoten = KindNamens(rahmen, seite);
    if (!knoten) {
        const auto stelle = std::find(kSeitenReihenfolge.begin(), kSeitenReihenfolge.end(), seite);
        pugi::xml_node vor;
        for (auto it = stelle + 1; it != kSeitenReihenfolge.end() && !vor; ++it) vor = KindNamens(rahmen, *it);
        knoten = KindAnlegen(rahmen, seite, vor);
    }
    while (knoten.first_child()) knoten.remove_child(knoten.first_child());
    AttributSetzen(knoten, "style", "thin");
    KindAnlegen(knoten, "color").append_attribute("auto").set_value("1");
}

}  // namespace

CZellStile::CZellStile(pugi::xml_document& stile) : m_Stile(stile)
{
    const pugi::xml_node wurzel = m_Stile.document_element();
    m_Fuellungen = StilSammlung(wurzel, "fills");
    if (ElementZahl(m_Fuellungen) == 0) {
        // The first two fills are reserved: none and the grey pattern.
        Anhaengen(m_Fuellungen, {}, "fill");
        KindAnlegen(Element(m_Fuellungen, 0), "patternFill").append_attribute("patternType").set_value("none");
        Anhaengen(m_Fuellungen, {}, "fill");
        KindAnlegen(Element(m_Fuellungen, 1), "patternFill").append_attribute("patternType").set_value("gray125");
    }
    m_Rahmen = StilSammlung(wurzel, "borders");
    if (ElementZahl(m_Rahmen) == 0) Anhaengen(m_Rahmen, {}, "border");
    m_Xfs = StilSammlung(wurzel, "cellXfs");
    if (ElementZahl(m_Xfs) == 0) {
        pugi::xml_node xf = Anhaengen(m_Xfs, {}, "xf");
        for (const char* name : {"numFmtId", "fontId", "fillId", "borderId", "xfId"}) {
            xf.append_attribute(name).set_value(0);
        }
    }
}

pugi::xml_node CZellStile::Xf(int xf) const
{
    const pugi::xml_node gefunden = xf >= 0 ? Element(m_Xfs, static_cast<std::size_t>(xf)) : pugi::xml_node();
    return gefunden ? gefunden : Element(m_Xfs, 0);
}

int CZellStile::Abgeleitet(int xf, char art, int wert, const char* attribut, const char* anwenden, int neuerWert)
{
    const auto schluessel = std::make_tuple(xf, art, wert);
    if (const auto da = m_Abgeleitet.find(schluessel); da != m_Abgeleitet.end()) return da->second;
    pugi::xml_node neu = Anhaengen(m_Xfs, Xf(xf), "xf");
    AttributSetzen(neu, attribut, std::to_string(neuerWert));
    AttributSetzen(neu, anwenden, "1");
    const int index = ElementZahl(m_Xfs) - 1;
    m_Abgeleitet.emplace(schluessel, index);
    // A derived format derived again stays itself.
    m_Abgeleitet.emplace(std::make_tuple(index, art, wert), index);
    return index;
}

int CZellStile::RahmenMit(int rahmen)
{
    if (const auto da = m_RahmenMit.find(rahmen); da != m_RahmenMit.end()) return da->second;
    const pugi::xml_node vorlage = rahmen >= 0 ? Element(m_Rahmen, static_cast<std::size_t>(rahmen)) : pugi::xml_node();
    const pugi::xml_node neu = Anhaengen(m_Rahmen, vorlage, "border");
    for (const std::string_view seite : kRahmenSeiten) SeiteSetzen(neu, seite);
    const int index = ElementZahl(m_Rahmen) - 1;
    m_RahmenMit.emplace(rahmen, index);
    return index;
}

int CZellStile::MitRahmen(int xf)
{
    const auto da = m_Abgeleitet.find(std::make_tuple(xf, 'r', 0));
    if (da != m_Abgeleitet.end()) return da->second;
    const int rahmen = RahmenMit(Xf(xf).attribute("borderId").as_int());
    return Abgeleitet(xf, 'r', 0, "borderId", "applyBorder", rahmen);
}

int CZellStile::FuellungMit(int farbIndex)
{
    const bool farbe = farbIndex >= 1 && farbIndex <= 56;
    const int schluessel = farbe ? farbIndex : 0;
    if (const auto da = m_FuellungMit.find(schluessel); da != m_FuellungMit.end()) return da->second;
    pugi::xml_node muster = KindAnlegen(Anhaengen(m_Fuellungen, {}, "fill"), "patternFill");
    muster.append_attribute("patternType").set_value(farbe ? "solid" : "none");
    if (farbe) {
        // The workbook's palette: colour index n is the indexed colour n + 7.
        KindAnlegen(muster, "fgColor").append_attribute("indexed").set_value(farbIndex + 7);
        KindAnlegen(muster, "bgColor").append_attribute("indexed").set_value(64);
    }
    const int index = ElementZahl(m_Fuellungen) - 1;
    m_FuellungMit.emplace(schluessel, index);
    return index;
}

int CZellStile::MitFarbIndex(int xf, int farbIndex)
{
    const int fuellung = FuellungMit(farbIndex);
    return Abgeleitet(xf, 'f', fuellung, "fillId", "applyFill", fuellung);
}

const char* CZellStile::LeererStilTeil()
{
    return R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
           R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
           R"(<fonts count="1"><font><sz val="11"/><name val="Calibri"/><family val="2"/></font></fonts>)"
           R"(<fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills>)"
           R"(<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>)"
           R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)"
           R"(<cellXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/></cellXfs>)"
           R"(<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>)"
           R"(</styleSheet>)";
}
