// The export document of the E-Stat worker: `data` with `info`, the tables
// of the schemas, the removal of an empty table and the file.

#include <algorithm>
#include <cstdio>

#include "base/inidatei.h"
#include "base/pfade.h"
#include "base/textrand.h"
#include "interfaces/estat/imexestat.h"
#include "interfaces/estat/xmltabelle.h"
#include "interfaces/xmltextform.h"

namespace imexestat {
namespace {

constexpr std::string_view kKopf =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"
    "<!DOCTYPE data PUBLIC \"-//ISB AG//DTD ESTAT-INTERFACE//DE\" \"estat.dtd\">\r\n";
constexpr std::string_view kZeilenende = "\r\n";
constexpr int kMaxEbene = 7;

std::string DatumPunkte(const CDatum& datum)
{
    const int ymd = datum.GetYmd();
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", ymd % 100, ymd / 100 % 100, ymd / 10000);
    return text;
}

}  // namespace
}  // namespace imexestat

std::string EStatDokumentText(pugi::xml_node wurzel, const std::function<void(int)>& fortschritt)
{
    using namespace imexestat;
    const std::string markup = Utf8NachLatin1Xml(XmlRohText(wurzel));
    std::string aus;
    aus.reserve(markup.size() + markup.size() / 2);
    int tiefe = -1;
    bool zeilenModus = true;
    bool einruecken = true;
    int prozent = -1;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < markup.size(); ++i) {
        const char c = markup[i];
        if (c == '<') {
            if (i + 1 < markup.size() && markup[i + 1] == '/') {
                --tiefe;
                const std::string_view rest = std::string_view(markup).substr(i);
                if (!zeilenModus && (rest.starts_with("</column>") || rest.starts_with("</row>"))) zeilenModus = true;
            } else {
                ++tiefe;
            }
            ++i;
            continue;
        }
        if (c != '>') continue;
        const std::string_view stueck = Getrimmt(std::string_view(markup).substr(anfang, i + 1 - anfang));
        if (einruecken) {
            const bool schliessend = i + 1 - anfang > 1 && markup[anfang + 1] == '/';
            const int ebene = std::clamp(tiefe + (schliessend ? 1 : 0), 0, kMaxEbene);
            aus.append(static_cast<std::size_t>(2 * ebene), ' ');
        }
        if (i > 0 && markup[i - 1] == '/') --tiefe;
        aus += stueck;
        if (stueck.starts_with("<column ") || stueck.starts_with("<row>")) {
            zeilenModus = false;
        } else if (zeilenModus) {
            aus += kZeilenende;
            if (fortschritt) {
                const int jetzt = static_cast<int>(i * 100 / markup.size());
                if (jetzt > prozent) fortschritt(prozent = jetzt);
            }
        }
        einruecken = zeilenModus;
        anfang = i + 1;
    }
    aus += std::string_view(markup).substr(std::min(anfang, markup.size()));
    aus += kZeilenende;
    if (fortschritt) fortschritt(100);
    return aus;
}

int CImExEStat::CreateDokument()
{
    if (CreateXmlDocument(m_pDokument) != 0 || !m_pDokument) {
        SetFehler(kXmlFehlerDom);
        return -1;
    }
    pugi::xml_node deklaration = m_pDokument->append_child(pugi::node_declaration);
    if (deklaration) deklaration.append_attribute("version").set_value("1.0");
    pugi::xml_node daten = m_pDokument->append_child("data");
    if (!daten) return -1;
    pugi::xml_node info = daten.append_child("info");
    info.append_attribute("date").set_value(imexestat::DatumPunkte(GetHeute()).c_str());
    info.append_attribute("authority").set_value(GetDienststelle().c_str());
    info.append_attribute("creator").set_value(("kv-Horix " + std::string(kVersionsJahr)).c_str());
    return 0;
}

int CImExEStat::CreateTabelle(std::string_view name, pugi::xml_node& rows)
{
    rows = {};
    pugi::xml_node daten = m_pDokument ? m_pDokument->document_element() : pugi::xml_node();
    if (!daten) {
        SetFehler(kKeinWurzelElement);
        return -1;
    }
    pugi::xml_node tabelle = daten.append_child("table");
    tabelle.append_attribute("name").set_value(std::string(name).c_str());
    pugi::xml_node columndef = tabelle.append_child("columndef");
    for (const auto& spalte : GetSchema()) {
        if (spalte == nullptr || !spalte->m_bAktiv) continue;
        pugi::xml_node column = columndef.append_child("column");
        column.append_attribute("type").set_value(spalte->GetTypName().c_str());
        if (spalte->m_bPrimaer) column.append_attribute("primarykey").set_value("true");
        if (spalte->m_bPflicht) column.append_attribute("required").set_value("true");
        column.text().set(spalte->m_strName.c_str());
    }
    rows = tabelle.append_child("rows");
    return rows ? 0 : -1;
}

int CImExEStat::EntferneLeereTabelle(pugi::xml_document* dokument, std::string_view name)
{
    if (dokument == nullptr) dokument = m_pDokument.get();
    pugi::xml_node wurzel = dokument != nullptr ? dokument->document_element() : pugi::xml_node();
    if (!wurzel) return -1;
    const pugi::xpath_node_set tabellen = XmlTabellenPfad(wurzel, "table[@name=$name]", name);
    if (tabellen.empty()) return 1;
    if (!XmlTabellenPfad(wurzel, "table[@name=$name]/rows/row", name).empty()) return 2;
    wurzel.remove_child(tabellen.first().node());
    return 0;
}

int CImExEStat::Save()
{
    if (!m_pDokument) {
        SetFehler(kXmlFehlerSpeichern);
        return kXmlFehlerSpeichern;
    }
    if (CIniDatei(GetIniDatei()).GetInt("Settings", "savesimple", 0) == 1) {
        const int ergebnis = SaveXmlDocument(GetFileName(), *m_pDokument, 1);
        SetFehler(ergebnis);
        return ergebnis;
    }
    InitProgress(0, 100, 1);
    std::string inhalt(imexestat::kKopf);
    inhalt += EStatDokumentText(m_pDokument->document_element(), [this](int prozent) { SetProgressPos(prozent); });
    // Written whole under a temporary name and renamed, so a failed write
    // keeps the previous file, and the export logs the failure.
    if (!DateiErsetzen(GetFileName(), inhalt)) {
        SetFehler(kXmlFehlerSpeichern);
        return kXmlFehlerSpeichern;
    }
    return 0;
}
