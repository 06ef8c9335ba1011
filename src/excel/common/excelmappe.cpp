#include "excel/common/excelmappe.h"

#include "excel/common/arbeitsblatt.h"
#include "excel/common/excelexporte.h"
#include "excel/common/excelfehler.h"
#include "excel/common/excelpaket.h"
#include "excel/common/exceltexte.h"
#include "excel/common/xmlhilfen.h"
#include "excel/common/zellstile.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kInhaltsTypen = "[Content_Types].xml";
constexpr std::string_view kStilTyp = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
constexpr std::string_view kStilInhaltsTyp = "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml";

bool EndetMit(std::string_view text, std::string_view ende)
{
    return text.size() >= ende.size() && text.substr(text.size() - ende.size()) == ende;
}

// The part that holds the relationships of `teil` ("" for the package).
std::string BeziehungsTeil(std::string_view teil)
{
    const std::size_t strich = teil.rfind('/');
    const std::string_view ordner = strich == std::string_view::npos ? std::string_view() : teil.substr(0, strich + 1);
    const std::string_view name = strich == std::string_view::npos ? teil : teil.substr(strich + 1);
    return std::string(ordner) + "_rels/" + std::string(name) + ".rels";
}

// The part a relationship of `quelle` points to: relative to the source's
// folder, or from the package's root when it starts with "/".
std::string ZielTeil(std::string_view quelle, std::string_view ziel)
{
    std::vector<std::string> teile;
    std::string pfad;
    if (!ziel.starts_with('/')) {
        const std::size_t strich = quelle.rfind('/');
        if (strich != std::string_view::npos) pfad = std::string(quelle.substr(0, strich + 1));
    }
    pfad += ziel;
    std::size_t anfang = 0;
    while (anfang <= pfad.size()) {
        std::size_t ende = pfad.find('/', anfang);
        if (ende == std::string::npos) ende = pfad.size();
        const std::string stueck = pfad.substr(anfang, ende - anfang);
        if (stueck == "..") {
            if (!teile.empty()) teile.pop_back();
        } else if (!stueck.empty() && stueck != ".") {
            teile.push_back(stueck);
        }
        anfang = ende + 1;
    }
    std::string ergebnis;
    for (const std::string& stueck : teile) ergebnis += (ergebnis.empty() ? "" : "/") + stueck;
    return ergebnis;
}

// The first relationship of a type (told by the end of its type name).
pugi::xml_node BeziehungVomTyp(const pugi::xml_document& beziehungen, std::string_view typEnde)
{
    for (pugi::xml_node b = beziehungen.document_element().first_child(); b; b = b.next_sibling()) {
        if (LokalerName(b) == "Relationship" && EndetMit(b.attribute("Type").value(), typEnde) &&
            std::string_view(b.attribute("TargetMode").value()) != "External") {
            return b;
        }
    }
    return {};
}

pugi::xml_node BeziehungMitId(const pugi::xml_document& beziehungen, std::string_view id)
{
    for (pugi::xml_node b = beziehungen.document_element().first_child(); b; b = b.next_sibling()) {
        if (LokalerName(b) == "Relationship" && id == b.attribute("Id").value()) return b;
    }
    return {};
}

}  // namespace

struct CExcelMappe::SInnen {
    fs::path pfad;
    CExcelPaket paket;
    std::string mappenTeil;
    std::string blattTeil;
    std::string stilTeil;
    pugi::xml_document inhaltsTypen;
    pugi::xml_document mappe;
    pugi::xml_document mappenBeziehungen;
    pugi::xml_document blatt;
    pugi::xml_document stile;
    std::optional<CArbeitsblatt> arbeitsblatt;
    std::optional<CZellStile> zellStile;
    // The XML parts as read, written back only when they changed: a part the
    // filler did not touch keeps its bytes.
    std::map<std::string, std::string, std::less<>> gelesen;

    void Oeffnen();
    void Lesen(pugi::xml_document& dokument, const std::string& teil);
    void TeilSchreiben(CExcelPaket& ziel, const std::string& teil, const pugi::xml_document& dokument) const;
    void StilTeilAnlegen();
    void BerechnungsKetteEntfernen();
};

void CExcelMappe::SInnen::Lesen(pugi::xml_document& dokument, const std::string& teil)
{
    TeilLesen(dokument, paket, teil, pfad);
    gelesen[teil] = XmlText(dokument);
}

void CExcelMappe::SInnen::TeilSchreiben(CExcelPaket& ziel, const std::string& teil,
                                        const pugi::xml_document& dokument) const
{
    std::string text = XmlText(dokument);
    const auto vorher = gelesen.find(teil);
    if (vorher == gelesen.end() || vorher->second != text) ziel.Setzen(teil, std::move(text));
}

void CExcelMappe::SInnen::Oeffnen()
{
    paket = CExcelPaket::Lesen(pfad);
    Lesen(inhaltsTypen, std::string(kInhaltsTypen));
    pugi::xml_document paketBeziehungen;
    TeilLesen(paketBeziehungen, paket, BeziehungsTeil(""), pfad);
    const pugi::xml_node dokument = BeziehungVomTyp(paketBeziehungen, "/officeDocument");
    mappenTeil = ZielTeil("", dokument.attribute("Target").value());
    Lesen(mappe, mappenTeil);
    Lesen(mappenBeziehungen, BeziehungsTeil(mappenTeil));

    // The first worksheet (chart sheets do not count).
    const pugi::xml_node blaetter = KindNamens(mappe.document_element(), "sheets");
    for (pugi::xml_node blatt = blaetter.first_child(); blatt && blattTeil.empty(); blatt = blatt.next_sibling()) {
        if (LokalerName(blatt) != "sheet") continue;
        const pugi::xml_node b = BeziehungMitId(mappenBeziehungen, AttributNamens(blatt, "id").value());
        if (b && EndetMit(b.attribute("Type").value(), "/worksheet")) {
            blattTeil = ZielTeil(mappenTeil, b.attribute("Target").value());
        }
    }
    if (blattTeil.empty()) {
        throw CExcelFehler(kExcelFehlerOeffnen,
                           ExcelTextMit(kExcelTextFehler, 2, {pfad.string(), ExcelText(kExcelTextGrund, 5)}));
    }
    Lesen(blatt, blattTeil);

    std::vector<std::string> gemeinsameTexte;
    if (const pugi::xml_node b = BeziehungVomTyp(mappenBeziehungen, "/sharedStrings")) {
        pugi::xml_document texte;
        TeilLesen(texte, paket, ZielTeil(mappenTeil, b.attribute("Target").value()), pfad);
        for (pugi::xml_node si = texte.document_element().first_child(); si; si = si.next_sibling()) {
            if (LokalerName(si) == "si") gemeinsameTexte.push_back(StringElementText(si));
        }
    }
    arbeitsblatt.emplace(blatt, std::move(gemeinsameTexte), pfad);

    if (const pugi::xml_node b = BeziehungVomTyp(mappenBeziehungen, "/styles")) {
        stilTeil = ZielTeil(mappenTeil, b.attribute("Target").value());
        Lesen(stile, stilTeil);
    } else {
        StilTeilAnlegen();
    }
    zellStile.emplace(stile);
}

void CExcelMappe::SInnen::StilTeilAnlegen()
{
    stilTeil = ZielTeil(mappenTeil, "styles.xml");
    stile.load_string(CZellStile::LeererStilTeil());
    pugi::xml_node b = KindAnlegen(mappenBeziehungen.document_element(), "Relationship");
    std::string id = "rIdStile";
    while (BeziehungMitId(mappenBeziehungen, id)) id += "1";
    b.append_attribute("Id").set_value(id.c_str());
    b.append_attribute("Type").set_value(std::string(kStilTyp).c_str());
    b.append_attribute("Target").set_value("styles.xml");
    pugi::xml_node typ = KindAnlegen(inhaltsTypen.document_element(), "Override");
    typ.append_attribute("PartName").set_value(("/" + stilTeil).c_str());
    typ.append_attribute("ContentType").set_value(std::string(kStilInhaltsTyp).c_str());
}

void CExcelMappe::SInnen::BerechnungsKetteEntfernen()
{
    // The order in which the cells were last computed no longer fits the
    // changed sheet; the workbook makes it anew.
    const pugi::xml_node b = BeziehungVomTyp(mappenBeziehungen, "/calcChain");
    if (!b) return;
    const std::string kette = ZielTeil(mappenTeil, b.attribute("Target").value());
    mappenBeziehungen.document_element().remove_child(b);
    paket.Entfernen(kette);
    pugi::xml_node typen = inhaltsTypen.document_element();
    for (pugi::xml_node typ = typen.first_child(); typ;) {
        const pugi::xml_node naechster = typ.next_sibling();
        if (LokalerName(typ) == "Override" && ("/" + kette) == typ.attribute("PartName").value()) {
            typen.remove_child(typ);
        }
        typ = naechster;
    }
}

CExcelMappe::CExcelMappe(const fs::path& pfad) : m_Innen(std::make_unique<SInnen>())
{
    m_Innen->pfad = pfad;
    m_Innen->Oeffnen();
}

CExcelMappe::~CExcelMappe() = default;
CExcelMappe::CExcelMappe(CExcelMappe&&) noexcept = default;
CExcelMappe& CExcelMappe::operator=(CExcelMappe&&) noexcept = default;

const fs::path& CExcelMappe::Pfad() const
{
    return m_Innen->pfad;
}

std::string CExcelMappe::GetCellText(char spalte, int zeile) const
{
    return m_Innen->arbeitsblatt->Text(GetCellRange(spalte, zeile).erste);
}

SZellBereich CExcelMappe::GetCellRange(char ersteSpalte, int ersteZeile, char letzteSpalte, int letzteZeile) const
{
    if (letzteSpalte == -1) letzteSpalte = ersteSpalte;
    if (letzteZeile == -1) letzteZeile = ersteZeile;
    const SZellBereich bereich{{SpaltenNummer(ersteSpalte), ersteZeile}, {SpaltenNummer(letzteSpalte), letzteZeile}};
    for (const auto& [ort, spalte] : {std::pair{bereich.erste, ersteSpalte}, std::pair{bereich.letzte, letzteSpalte}}) {
        if (!ImBlatt(ort)) {
            throw CExcelFehler(kExcelFehlerZelle,
                               ExcelTextMit(kExcelTextFehler, 3,
                                            {m_Innen->pfad.string(), ZellAdresse(spalte, ort.zeile),
                                             ExcelTextMit(kExcelTextGrund, 6, {std::to_string(kExcelMaxZeile)})}));
        }
    }
    return bereich;
}

void CExcelMappe::SetCellValue(char spalte, int zeile, const CZellWert& wert)
{
    const SZellOrt ort = GetCellRange(spalte, zeile).erste;
    CArbeitsblatt& blatt = *m_Innen->arbeitsblatt;
    if (const auto* text = std::get_if<std::string>(&wert)) {
        blatt.TextSetzen(ort, *text);
    } else {
        blatt.ZahlSetzen(ort, std::get<double>(wert));
    }
}

void CExcelMappe::SetFormula(char spalte, int zeile, std::string_view formel)
{
    m_Innen->arbeitsblatt->FormelSetzen(GetCellRange(spalte, zeile).erste, formel);
}

void CExcelMappe::SetBordersLineStyle(const SZellBereich& bereich)
{
    CArbeitsblatt& blatt = *m_Innen->arbeitsblatt;
    for (int zeile = bereich.erste.zeile; zeile <= bereich.letzte.zeile; ++zeile) {
        for (int spalte = bereich.erste.spalte; spalte <= bereich.letzte.spalte; ++spalte) {
            const SZellOrt ort{spalte, zeile};
            blatt.StilSetzen(ort, m_Innen->zellStile->MitRahmen(blatt.Stil(ort)));
        }
    }
}

void CExcelMappe::SetRangeColorIndex(char ersteSpalte, int ersteZeile, char letzteSpalte, int letzteZeile,
                                     int farbIndex)
{
    const SZellBereich bereich = GetCellRange(ersteSpalte, ersteZeile, letzteSpalte, letzteZeile);
    CArbeitsblatt& blatt = *m_Innen->arbeitsblatt;
    for (int zeile = bereich.erste.zeile; zeile <= bereich.letzte.zeile; ++zeile) {
        for (int spalte = bereich.erste.spalte; spalte <= bereich.letzte.spalte; ++spalte) {
            const SZellOrt ort{spalte, zeile};
            blatt.StilSetzen(ort, m_Innen->zellStile->MitFarbIndex(blatt.Stil(ort), farbIndex));
        }
    }
}

void CExcelMappe::Save()
{
    SInnen& innen = *m_Innen;
    innen.arbeitsblatt->AbmessungAktualisieren();
    // Formulas, the template's and ours, are computed when the workbook opens.
    const pugi::xml_node wurzel = innen.mappe.document_element();
    pugi::xml_node berechnung = KindNamens(wurzel, "calcPr");
    if (!berechnung) {
        pugi::xml_node vor;
        for (const char* spaeter : {"oleSize", "customWorkbookViews", "pivotCaches", "smartTagPr", "smartTagTypes",
                                    "webPublishing", "fileRecoveryPr", "webPublishObjects", "extLst"}) {
            vor = KindNamens(wurzel, spaeter);
            if (vor) break;
        }
        berechnung = KindAnlegen(wurzel, "calcPr", vor);
    }
    AttributSetzen(berechnung, "fullCalcOnLoad", "1");
    innen.BerechnungsKetteEntfernen();

    CExcelPaket paket = innen.paket;
    innen.TeilSchreiben(paket, innen.blattTeil, innen.blatt);
    innen.TeilSchreiben(paket, innen.stilTeil, innen.stile);
    innen.TeilSchreiben(paket, innen.mappenTeil, innen.mappe);
    innen.TeilSchreiben(paket, BeziehungsTeil(innen.mappenTeil), innen.mappenBeziehungen);
    innen.TeilSchreiben(paket, std::string(kInhaltsTypen), innen.inhaltsTypen);
    paket.Schreiben(innen.pfad);
}
