// The XML interchange worker: the document frame, the sections in their
// order and the save.

#include "interfaces/imexxmlformat.h"

#include <pugixml.hpp>

#include <array>
#include <ctime>
#include <optional>

#include "base/lokalzeit.h"
#include "base/meldung.h"
#include "interfaces/detail/xmlformatknoten.h"
#include "interfaces/imexsatz.h"
#include "model/elementimex.h"

namespace {

struct SXmlAbschnitt {
    const char* name;
    int art;
    int optionen;
};

constexpr std::array<SXmlAbschnitt, 10> kXmlAbschnitte{{
    {"general", kImExSchule, 0},
    {"timeperiods", kImExZeitraster, 0},
    {"descriptions", kImExArtBeschreibung, 0},
    {"departments", kImExAbteilung, 0},
    {"rooms", kImExRaum, 0},
    {"subjects", kImExFach, 0},
    {"teachers", kImExLehrer, 0},
    {"classes", kImExKlasse, 0},
    {"students", kImExStudent, 0},
    {"lessons", kImExStunde, CImExSatz::kOptListen | CImExSatz::kOptOhneZeit},
}};

std::string ExportZeitstempel(const std::tm& teile, const char* format)
{
    char text[16] = {};
    std::strftime(text, sizeof text, format, &teile);
    return text;
}

}  // namespace

CImExXmlFormat::CImExXmlFormat(char modus, std::filesystem::path datei)
    : CImExXml(modus == kImport ? kImport : kExport, std::move(datei)), m_pKnoten(std::make_unique<CKnoten>())
{
    // A row the school refuses fails the file, which leaves the school as
    // it was.
    SetAblehnungScheitert(GetModus() == kImport);
}

CImExXmlFormat::~CImExXmlFormat() = default;

int CImExXmlFormat::Open(int /*art*/)
{
    if (GetModus() != kImport || SelectTable(m_strTabellenPfad) == 0) return 0;
    ShowMeldungText(GetFehlerText() + "\n" + GetFileName().string());
    return -1;
}

int CImExXmlFormat::SaveDocument()
{
    SetFehler(m_pDokument ? SaveXmlDocument(GetFileName(), *m_pDokument, 0) : kXmlFehlerSpeichern);
    return GetFehler();
}

int CImExXmlFormat::AnzahlSaetze()
{
    int anzahl = 0;
    for (const SXmlAbschnitt& abschnitt : kXmlAbschnitte) {
        CImExSatz satz(abschnitt.art);
        satz.AddOptions(abschnitt.optionen);
        // The school header has no walk: one record.
        anzahl += abschnitt.art == kImExSchule ? 1 : satz.Count();
    }
    return anzahl;
}

int CImExXmlFormat::ExportDocument()
{
    if (CreateXmlDocument(m_pDokument) != 0) return -1;
    const pugi::xml_node wurzel = AddChildElement(*m_pDokument, "document", {});
    const std::optional<std::tm> jetzt = LokaleZeitteile(std::time(nullptr));
    if (!wurzel || !jetzt || SetXmlAttribute(wurzel, "date", ExportZeitstempel(*jetzt, "%Y%m%d")) != 0 ||
        SetXmlAttribute(wurzel, "time", ExportZeitstempel(*jetzt, "%H%M%S")) != 0) {
        return 1;
    }
    InitProgress(0, AnzahlSaetze(), 1);
    for (const SXmlAbschnitt& abschnitt : kXmlAbschnitte) {
        m_strTabellenPfad = abschnitt.name;
        m_pKnoten->abschnitt = AddChildElement(wurzel, abschnitt.name, {});
        if (!m_pKnoten->abschnitt) return 1;
        if (abschnitt.art == kImExStunde) {
            m_nLetzteKoppZeile = -1;
            m_nLetzteUntNummer = -1;
        }
        if (const int ergebnis = Run(abschnitt.art, 1, abschnitt.optionen); ergebnis != 0) return -ergebnis;
    }
    if (SaveDocument() != 0) {
        ShowMeldungText(GetFehlerText() + "\n" + GetFileName().string());
        return -1;
    }
    return 0;
}

pugi::xml_node CImExXmlFormat::AddTextChild(pugi::xml_node parent, std::string_view name, std::string_view wert)
{
    if (wert.empty() || wert == "0") return parent;
    return AddChildElement(parent, name, wert);
}

pugi::xml_node CImExXmlFormat::AddRefChild(pugi::xml_node parent, std::string_view name, std::string_view id)
{
    if (id.empty() || id == "0") return parent;
    return AddChildElementAttr(parent, name, {}, "id", id);
}

std::string CImExXmlFormat::MakeRefId(std::string_view praefix, std::string_view wert)
{
    if (wert.empty()) return {};
    return std::string(praefix) + std::string(wert);
}

std::string CImExXmlFormat::GenderToXml(std::string_view wert)
{
    if (wert == "2") return "M";
    if (wert == "1") return "F";
    return {};
}
