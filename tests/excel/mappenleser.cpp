#include "excel/mappenleser.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

void XmlLaden(pugi::xml_document& dokument, const CExcelPaket& paket, std::string_view teil)
{
    const std::string* inhalt = paket.Inhalt(teil);
    ASSERT_NE(inhalt, nullptr) << teil;
    ASSERT_TRUE(dokument.load_buffer(inhalt->data(), inhalt->size(), pugi::parse_default | pugi::parse_ws_pcdata_single))
        << teil;
}

std::string ElementText(pugi::xml_node element)
{
    std::string text;
    for (pugi::xml_node kind : element.children()) {
        if (std::string_view(kind.name()) == "t") text += kind.text().get();
        if (std::string_view(kind.name()) == "r") text += kind.child("t").text().get();
    }
    return text;
}

}  // namespace

CMappenLeser::CMappenLeser(const std::filesystem::path& pfad) : m_Paket(CExcelPaket::Lesen(pfad))
{
    XmlLaden(m_Mappe, m_Paket, "xl/workbook.xml");
    XmlLaden(m_Blatt, m_Paket, "xl/worksheets/sheet1.xml");
    XmlLaden(m_Stile, m_Paket, "xl/styles.xml");
    if (m_Paket.Inhalt("xl/sharedStrings.xml") != nullptr) {
        pugi::xml_document texte;
        XmlLaden(texte, m_Paket, "xl/sharedStrings.xml");
        for (pugi::xml_node si : texte.document_element().children("si")) m_Texte.push_back(ElementText(si));
    }
}

pugi::xml_node CMappenLeser::Zelle(std::string_view adresse) const
{
    return m_Blatt.document_element().child("sheetData").find_child([adresse](pugi::xml_node zeile) {
        return static_cast<bool>(zeile.find_child_by_attribute("c", "r", std::string(adresse).c_str()));
    }).find_child_by_attribute("c", "r", std::string(adresse).c_str());
}

bool CMappenLeser::Da(std::string_view adresse) const
{
    return static_cast<bool>(Zelle(adresse));
}

std::string CMappenLeser::Typ(std::string_view adresse) const
{
    return Zelle(adresse).attribute("t").value();
}

std::string CMappenLeser::Text(std::string_view adresse) const
{
    const pugi::xml_node zelle = Zelle(adresse);
    const std::string typ = zelle.attribute("t").value();
    if (typ == "inlineStr") return ElementText(zelle.child("is"));
    if (typ == "s") return m_Texte.at(zelle.child("v").text().as_uint());
    return zelle.child("v").text().get();
}

std::optional<double> CMappenLeser::Zahl(std::string_view adresse) const
{
    const pugi::xml_node zelle = Zelle(adresse);
    if (zelle.attribute("t") || !zelle.child("v")) return std::nullopt;
    return zelle.child("v").text().as_double();
}

std::string CMappenLeser::Formel(std::string_view adresse) const
{
    return Zelle(adresse).child("f").text().get();
}

pugi::xml_node CMappenLeser::Xf(std::string_view adresse) const
{
    const int stil = Zelle(adresse).attribute("s").as_int();
    int i = 0;
    for (pugi::xml_node xf : m_Stile.document_element().child("cellXfs").children("xf")) {
        if (i++ == stil) return xf;
    }
    return {};
}

std::string CMappenLeser::Rahmen(std::string_view adresse) const
{
    const int id = Xf(adresse).attribute("borderId").as_int();
    int i = 0;
    pugi::xml_node rahmen;
    for (pugi::xml_node b : m_Stile.document_element().child("borders").children("border")) {
        if (i++ == id) rahmen = b;
    }
    std::string seiten;
    for (const auto& [name, zeichen] : {std::pair{"left", 'L'}, {"right", 'R'}, {"top", 'T'}, {"bottom", 'B'}}) {
        seiten += std::string_view(rahmen.child(name).attribute("style").value()) == "thin" ? zeichen : '-';
    }
    return seiten;
}

int CMappenLeser::FarbIndex(std::string_view adresse) const
{
    const int id = Xf(adresse).attribute("fillId").as_int();
    int i = 0;
    for (pugi::xml_node f : m_Stile.document_element().child("fills").children("fill")) {
        if (i++ != id) continue;
        const pugi::xml_node muster = f.child("patternFill");
        if (std::string_view(muster.attribute("patternType").value()) != "solid") return 0;
        return muster.child("fgColor").attribute("indexed").as_int() - 7;
    }
    return 0;
}

int CMappenLeser::ZahlFormat(std::string_view adresse) const
{
    return Xf(adresse).attribute("numFmtId").as_int();
}

std::vector<std::string> CMappenLeser::ZellenMitWert(int zeile) const
{
    std::vector<std::string> zellen;
    const pugi::xml_node reihe =
        m_Blatt.document_element().child("sheetData").find_child_by_attribute("row", "r", std::to_string(zeile).c_str());
    for (pugi::xml_node zelle : reihe.children("c")) {
        if (zelle.child("v") || zelle.child("is") || zelle.child("f")) zellen.push_back(zelle.attribute("r").value());
    }
    return zellen;
}

void VorlageAendern(const std::filesystem::path& vorlage, const std::filesystem::path& ziel, std::string_view teil,
                    std::string_view alt, std::string_view neu)
{
    CExcelPaket paket = CExcelPaket::Lesen(vorlage);
    const std::string* inhalt = paket.Inhalt(teil);
    ASSERT_NE(inhalt, nullptr) << teil;
    std::string text = *inhalt;
    const std::size_t stelle = text.find(alt);
    ASSERT_NE(stelle, std::string::npos) << alt;
    text.replace(stelle, alt.size(), neu);
    paket.Setzen(teil, std::move(text));
    paket.Schreiben(ziel);
}

void TeileWieVorlage(const std::filesystem::path& vorlage, const std::filesystem::path& mappe,
                     const std::vector<std::string>& beruehrt)
{
    const CExcelPaket vorher = CExcelPaket::Lesen(vorlage);
    const CExcelPaket nachher = CExcelPaket::Lesen(mappe);
    ASSERT_EQ(nachher.Namen(), vorher.Namen());
    for (const std::string& teil : vorher.Namen()) {
        if (std::find(beruehrt.begin(), beruehrt.end(), teil) != beruehrt.end()) {
            EXPECT_NE(*nachher.Inhalt(teil), *vorher.Inhalt(teil)) << teil;
        } else {
            EXPECT_EQ(*nachher.Inhalt(teil), *vorher.Inhalt(teil)) << teil;
        }
    }
}
