#include "excel/common/arbeitsblatt.h"

#include "excel/common/excelexporte.h"
#include "excel/common/excelfehler.h"
#include "excel/common/exceltexte.h"
#include "excel/common/xmlhilfen.h"
#include "excel/common/zelltext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <utility>

namespace {

std::optional<int> GanzeZahl(std::string_view text)
{
    int zahl = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), zahl);
    if (fehler != std::errc() || ende != text.data() + text.size()) return std::nullopt;
    return zahl;
}

int ZellSpalte(pugi::xml_node zelle)
{
    const std::optional<SZellOrt> ort = ZellOrtLesen(zelle.attribute("r").value());
    return ort ? ort->spalte : 0;
}

// A cell emptied of its value and type, its style and extensions kept.
void ZelleLeeren(pugi::xml_node zelle)
{
    for (pugi::xml_node kind = zelle.first_child(); kind;) {
        const pugi::xml_node naechstes = kind.next_sibling();
        if (LokalerName(kind) != "extLst") zelle.remove_child(kind);
        kind = naechstes;
    }
    for (const char* name : {"t", "cm", "vm"}) zelle.remove_attribute(name);
}

// The range of a formula's "ref" ("A1:B3", or one cell).
std::optional<SZellBereich> BereichLesen(std::string_view ref)
{
    const std::size_t doppelpunkt = ref.find(':');
    const std::optional<SZellOrt> erste = ZellOrtLesen(ref.substr(0, doppelpunkt));
    const std::optional<SZellOrt> letzte =
        doppelpunkt == std::string_view::npos ? erste : ZellOrtLesen(ref.substr(doppelpunkt + 1));
    if (!erste || !letzte) return std::nullopt;
    return SZellBereich{*erste, *letzte};
}

bool ImBereich(SZellOrt ort, const SZellBereich& bereich)
{
    return ort.spalte >= bereich.erste.spalte && ort.spalte <= bereich.letzte.spalte &&
           ort.zeile >= bereich.erste.zeile && ort.zeile <= bereich.letzte.zeile;
}

// Text elements with blanks at either end or line breaks keep them.
void TextElementFuellen(pugi::xml_node t, std::string_view text)
{
    t.append_attribute("xml:space").set_value("preserve");
    t.text().set(std::string(text).c_str());
}

}  // namespace

std::string StringElementText(pugi::xml_node element)
{
    std::string text;
    for (pugi::xml_node kind = element.first_child(); kind; kind = kind.next_sibling()) {
        const std::string_view name = LokalerName(kind);
        if (name == "t") {
            text += kind.text().get();
        } else if (name == "r") {
            text += KindNamens(kind, "t").text().get();
        }
    }
    return ZellTextDekodieren(text);
}

std::string ZellWertText(pugi::xml_node zelle, const std::vector<std::string>& gemeinsameTexte)
{
    const std::string_view typ = zelle.attribute("t").value();
    if (typ == "inlineStr") return StringElementText(KindNamens(zelle, "is"));
    const std::string_view wert = KindNamens(zelle, "v").text().get();
    if (typ == "s") {
        const std::optional<int> index = GanzeZahl(wert);
        if (!index || *index < 0 || static_cast<std::size_t>(*index) >= gemeinsameTexte.size()) return {};
        return gemeinsameTexte[static_cast<std::size_t>(*index)];
    }
    if (typ == "str") return ZellTextDekodieren(wert);
    return std::string(wert);
}

CArbeitsblatt::CArbeitsblatt(pugi::xml_document& blatt, std::vector<std::string> gemeinsameTexte,
                             const std::filesystem::path& pfad)
    : m_Blatt(blatt), m_GemeinsameTexte(std::move(gemeinsameTexte)), m_Pfad(pfad)
{
    const pugi::xml_node wurzel = m_Blatt.document_element();
    m_Daten = KindNamens(wurzel, "sheetData");
    if (!m_Daten) {
        // A sheet without its data element gets one where the format wants it.
        pugi::xml_node vor;
        for (const char* spaeter : {"sheetCalcPr", "sheetProtection", "protectedRanges", "scenarios", "autoFilter",
                                    "sortState", "dataConsolidate", "customSheetViews", "mergeCells", "phoneticPr",
                                    "conditionalFormatting", "dataValidations", "hyperlinks", "printOptions",
                                    "pageMargins", "pageSetup", "headerFooter", "rowBreaks", "colBreaks",
                                    "customProperties", "cellWatches", "ignoredErrors", "smartTags", "drawing",
                                    "legacyDrawing", "legacyDrawingHF", "picture", "oleObjects", "controls",
                                    "webPublishItems", "tableParts", "extLst"}) {
            vor = KindNamens(wurzel, spaeter);
            if (vor) break;
        }
        m_Daten = KindAnlegen(wurzel, "sheetData", vor);
    }
    IndexAufbauen();
}

void CArbeitsblatt::IndexAufbauen()
{
    const auto ungeordnet = [this]() {
        throw CExcelFehler(kExcelFehlerOeffnen,
                           ExcelTextMit(kExcelTextFehler, 2, {m_Pfad.string(), ExcelText(kExcelTextGrund, 10)}));
    };
    int vorige = 0;
    for (pugi::xml_node zeile = m_Daten.first_child(); zeile; zeile = zeile.next_sibling()) {
        if (zeile.type() != pugi::node_element || LokalerName(zeile) != "row") continue;
        // Rows and cells without their number follow the one before.
        pugi::xml_attribute r = zeile.attribute("r");
        if (!r) r = zeile.append_attribute("r"), r.set_value(vorige + 1);
        const std::optional<int> nummer = GanzeZahl(r.value());
        if (!nummer || *nummer <= vorige || *nummer > kExcelMaxZeile) ungeordnet();
        vorige = *nummer;
        m_Zeilen.emplace(*nummer, zeile);
        int vorigeSpalte = 0;
        for (pugi::xml_node zelle = zeile.first_child(); zelle; zelle = zelle.next_sibling()) {
            if (zelle.type() != pugi::node_element || LokalerName(zelle) != "c") continue;
            if (!zelle.attribute("r")) {
                zelle.append_attribute("r").set_value(ZellAdresse(SZellOrt{vorigeSpalte + 1, vorige}).c_str());
            }
            const std::optional<SZellOrt> ort = ZellOrtLesen(zelle.attribute("r").value());
            if (!ort || ort->zeile != vorige || ort->spalte <= vorigeSpalte) ungeordnet();
            vorigeSpalte = ort->spalte;
            const pugi::xml_node formel = KindNamens(zelle, "f");
            if (std::string_view(formel.attribute("t").value()) == "array") {
                const std::string_view ref = formel.attribute("ref").value();
                m_Matrixformeln.emplace_back(BereichLesen(ref).value_or(SZellBereich{*ort, *ort}), std::string(ref));
            }
        }
    }
}

pugi::xml_node CArbeitsblatt::ZelleFalls(SZellOrt ort) const
{
    const auto zeile = m_Zeilen.find(ort.zeile);
    if (zeile == m_Zeilen.end()) return {};
    for (pugi::xml_node zelle = zeile->second.first_child(); zelle; zelle = zelle.next_sibling()) {
        if (zelle.type() == pugi::node_element && LokalerName(zelle) == "c" && ZellSpalte(zelle) == ort.spalte) {
            return zelle;
        }
    }
    return {};
}

pugi::xml_node CArbeitsblatt::Zeile(int nummer)
{
    const auto gefunden = m_Zeilen.lower_bound(nummer);
    if (gefunden != m_Zeilen.end() && gefunden->first == nummer) return gefunden->second;
    const pugi::xml_node vor = gefunden != m_Zeilen.end() ? gefunden->second : pugi::xml_node();
    pugi::xml_node zeile = KindAnlegen(m_Daten, "row", vor);
    zeile.append_attribute("r").set_value(nummer);
    m_Zeilen.emplace(nummer, zeile);
    return zeile;
}

pugi::xml_node CArbeitsblatt::Zelle(SZellOrt ort)
{
    if (!ImBlatt(ort)) {
        throw CExcelFehler(kExcelFehlerZelle,
                           ExcelTextMit(kExcelTextFehler, 3,
                                        {m_Pfad.string(), ZellAdresse(ort),
                                         ExcelTextMit(kExcelTextGrund, 6, {std::to_string(kExcelMaxZeile)})}));
    }
    pugi::xml_node zeile = Zeile(ort.zeile);
    // The cell count of the row is a hint the row no longer fits.
    zeile.remove_attribute("spans");
    pugi::xml_node vor;
    for (pugi::xml_node zelle = zeile.first_child(); zelle; zelle = zelle.next_sibling()) {
        if (zelle.type() != pugi::node_element || LokalerName(zelle) != "c") continue;
        const int spalte = ZellSpalte(zelle);
        if (spalte == ort.spalte) return zelle;
        if (spalte > ort.spalte) {
            vor = zelle;
            break;
        }
    }
    if (!vor) vor = KindNamens(zeile, "extLst");
    pugi::xml_node zelle = KindAnlegen(zeile, "c", vor);
    zelle.append_attribute("r").set_value(ZellAdresse(ort).c_str());
    // A new cell takes the format of its row, else that of its column.
    const int stil = zeile.attribute("customFormat").as_bool() ? zeile.attribute("s").as_int() : SpaltenStil(ort.spalte);
    if (stil != 0) zelle.append_attribute("s").set_value(stil);
    return zelle;
}

int CArbeitsblatt::SpaltenStil(int spalte) const
{
    const pugi::xml_node spalten = KindNamens(m_Blatt.document_element(), "cols");
    for (pugi::xml_node col = spalten.first_child(); col; col = col.next_sibling()) {
        if (LokalerName(col) != "col") continue;
        if (spalte >= col.attribute("min").as_int() && spalte <= col.attribute("max").as_int()) {
            return col.attribute("style").as_int();
        }
    }
    return 0;
}

std::string CArbeitsblatt::Text(SZellOrt ort) const
{
    const pugi::xml_node zelle = ZelleFalls(ort);
    return zelle ? ZellWertText(zelle, m_GemeinsameTexte) : std::string();
}

pugi::xml_node CArbeitsblatt::WertZelle(SZellOrt ort)
{
    const auto abgelehnt = [&](const std::string& grund) {
        throw CExcelFehler(kExcelFehlerZelle,
                           ExcelTextMit(kExcelTextFehler, 3, {m_Pfad.string(), ZellAdresse(ort), grund}));
    };
    for (const auto& [bereich, ref] : m_Matrixformeln) {
        if (ImBereich(ort, bereich)) {
            abgelehnt(ExcelTextMit(kExcelTextGrund, 13, {ref.empty() ? ZellAdresse(ort) : ref}));
        }
    }
    if (const pugi::xml_node zelle = ZelleFalls(ort);
        std::string_view(KindNamens(zelle, "f").attribute("t").value()) == "shared") {
        abgelehnt(std::string(ExcelText(kExcelTextGrund, 12)));
    }
    pugi::xml_node zelle = Zelle(ort);
    ZelleLeeren(zelle);
    return zelle;
}

void CArbeitsblatt::TextSetzen(SZellOrt ort, std::string_view text)
{
    pugi::xml_node zelle = WertZelle(ort);
    zelle.append_attribute("t").set_value("inlineStr");
    const pugi::xml_node is = KindAnlegen(zelle, "is", KindNamens(zelle, "extLst"));
    TextElementFuellen(KindAnlegen(is, "t"), ZellTextKodieren(text));
}

void CArbeitsblatt::ZahlSetzen(SZellOrt ort, double zahl)
{
    pugi::xml_node zelle = WertZelle(ort);
    std::array<char, 64> puffer{};
    const auto ergebnis = std::to_chars(puffer.data(), puffer.data() + puffer.size(), zahl);
    KindAnlegen(zelle, "v", KindNamens(zelle, "extLst"))
        .text()
        .set(std::string(puffer.data(), ergebnis.ptr).c_str());
}

void CArbeitsblatt::FormelSetzen(SZellOrt ort, std::string_view formel)
{
    pugi::xml_node zelle = WertZelle(ort);
    // No value is stored with it: the workbook computes it when it is opened.
    KindAnlegen(zelle, "f", KindNamens(zelle, "extLst")).text().set(std::string(formel).c_str());
}

int CArbeitsblatt::Stil(SZellOrt ort) const
{
    const pugi::xml_node zelle = ZelleFalls(ort);
    if (zelle) return zelle.attribute("s").as_int();
    // A cell that is not there yet has the format of its row or its column.
    const auto zeile = m_Zeilen.find(ort.zeile);
    if (zeile != m_Zeilen.end() && zeile->second.attribute("customFormat").as_bool()) {
        return zeile->second.attribute("s").as_int();
    }
    return SpaltenStil(ort.spalte);
}

void CArbeitsblatt::StilSetzen(SZellOrt ort, int stil)
{
    pugi::xml_node zelle = Zelle(ort);
    if (!zelle.attribute("s")) zelle.append_attribute("s");
    zelle.attribute("s").set_value(stil);
}

void CArbeitsblatt::AbmessungAktualisieren()
{
    SZellOrt erste{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    SZellOrt letzte{0, 0};
    for (const auto& [nummer, zeile] : m_Zeilen) {
        for (pugi::xml_node zelle = zeile.first_child(); zelle; zelle = zelle.next_sibling()) {
            if (zelle.type() != pugi::node_element || LokalerName(zelle) != "c") continue;
            const int spalte = ZellSpalte(zelle);
            erste = {std::min(erste.spalte, spalte), std::min(erste.zeile, nummer)};
            letzte = {std::max(letzte.spalte, spalte), std::max(letzte.zeile, nummer)};
        }
    }
    const pugi::xml_node wurzel = m_Blatt.document_element();
    pugi::xml_node abmessung = KindNamens(wurzel, "dimension");
    if (!abmessung) {
        pugi::xml_node vor = KindNamens(wurzel, "sheetViews");
        if (!vor) vor = KindNamens(wurzel, "sheetFormatPr");
        if (!vor) vor = KindNamens(wurzel, "cols");
        if (!vor) vor = m_Daten;
        if (KindNamens(wurzel, "sheetPr")) vor = KindNamens(wurzel, "sheetPr").next_sibling();
        abmessung = KindAnlegen(wurzel, "dimension", vor);
    }
    const std::string bereich =
        letzte.zeile == 0 ? std::string("A1")
                          : erste == letzte ? ZellAdresse(erste) : ZellAdresse(erste) + ":" + ZellAdresse(letzte);
    AttributSetzen(abmessung, "ref", bereich);
}
