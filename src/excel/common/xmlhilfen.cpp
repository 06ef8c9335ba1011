#include "excel/common/xmlhilfen.h"

#include "excel/common/excelexporte.h"
#include "excel/common/excelfehler.h"
#include "excel/common/excelpaket.h"
#include "excel/common/exceltexte.h"

#include <sstream>

namespace {

std::string_view OhnePraefix(std::string_view name)
{
    const std::size_t doppelpunkt = name.find(':');
    return doppelpunkt == std::string_view::npos ? name : name.substr(doppelpunkt + 1);
}

}  // namespace

std::string_view LokalerName(pugi::xml_node knoten)
{
    return OhnePraefix(knoten.name());
}

pugi::xml_node KindNamens(pugi::xml_node eltern, std::string_view lokal)
{
    for (pugi::xml_node kind = eltern.first_child(); kind; kind = kind.next_sibling()) {
        if (kind.type() == pugi::node_element && LokalerName(kind) == lokal) return kind;
    }
    return {};
}

pugi::xml_attribute AttributNamens(pugi::xml_node knoten, std::string_view lokal)
{
    for (pugi::xml_attribute attribut = knoten.first_attribute(); attribut; attribut = attribut.next_attribute()) {
        const std::string_view name = attribut.name();
        if (name.starts_with("xmlns")) continue;
        if (OhnePraefix(name) == lokal) return attribut;
    }
    return {};
}

pugi::xml_node KindAnlegen(pugi::xml_node eltern, std::string_view lokal, pugi::xml_node vor)
{
    const std::string_view elternName = eltern.name();
    const std::size_t doppelpunkt = elternName.find(':');
    std::string name = doppelpunkt == std::string_view::npos ? std::string() : std::string(elternName.substr(0, doppelpunkt + 1));
    name += lokal;
    return vor ? eltern.insert_child_before(name.c_str(), vor) : eltern.append_child(name.c_str());
}

pugi::xml_node KindHolen(pugi::xml_node eltern, std::string_view lokal)
{
    const pugi::xml_node kind = KindNamens(eltern, lokal);
    return kind ? kind : KindAnlegen(eltern, lokal);
}

void AttributSetzen(pugi::xml_node knoten, const char* name, std::string_view wert)
{
    pugi::xml_attribute attribut = knoten.attribute(name);
    if (!attribut) attribut = knoten.append_attribute(name);
    attribut.set_value(std::string(wert).c_str());
}

void TeilLesen(pugi::xml_document& dokument, const CExcelPaket& paket, std::string_view teil,
               const std::filesystem::path& pfad)
{
    const std::string* inhalt = paket.Inhalt(teil);
    if (inhalt == nullptr) {
        throw CExcelFehler(kExcelFehlerOeffnen, ExcelTextMit(kExcelTextFehler, 2,
                                                             {pfad.string(), ExcelTextMit(kExcelTextGrund, 2, {teil})}));
    }
    // Whitespace that is all of an element's text counts (a cell holding one blank).
    const unsigned optionen = pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single;
    if (!dokument.load_buffer(inhalt->data(), inhalt->size(), optionen, pugi::encoding_auto) ||
        !dokument.document_element()) {
        throw CExcelFehler(kExcelFehlerOeffnen, ExcelTextMit(kExcelTextFehler, 2,
                                                             {pfad.string(), ExcelTextMit(kExcelTextGrund, 3, {teil})}));
    }
    // The part is written back in UTF-8, whatever it was read in.
    const pugi::xml_node deklaration = dokument.first_child();
    if (deklaration.type() == pugi::node_declaration && deklaration.attribute("encoding")) {
        deklaration.attribute("encoding").set_value("UTF-8");
    }
}

std::string XmlText(const pugi::xml_document& dokument)
{
    std::ostringstream text;
    dokument.save(text, "", pugi::format_raw, pugi::encoding_utf8);
    return text.str();
}
