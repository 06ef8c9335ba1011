#include "interfaces/other/sagaxml.h"

#include "interfaces/imexsatz.h"
#include "interfaces/other/spanxmllauf.h"
#include "interfaces/xmldom.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"

namespace {

constexpr int kSagaName = kuerzel::kWortAnfang3 | kuerzel::kZiffern;
constexpr int kSagaKlasse = kuerzel::kWortAnfang3 | kuerzel::kGrossbuchstaben | kuerzel::kZiffern;

// The display text of the element of the kind whose foreign key is the id;
// empty for none.
std::string SagaElementText(char art, const std::string& id)
{
    if (id.empty()) return {};
    CElListe* liste = TheDaten().GetListe(art);
    const CElement* element = liste != nullptr ? liste->FindByFremdschluessel(id, 0) : nullptr;
    return element != nullptr ? ElementText(element, false, 0) : std::string();
}

}  // namespace

CSagaXml::CSagaXml(char modus, std::filesystem::path datei) : CImExXmlAbgleich(modus, std::move(datei), saga::kSektion) {}

int CSagaXml::Open(int /*art*/) { return GetModus() == kImport && LoadDocument() == 0 ? 0 : -1; }

int CSagaXml::ReadRecord(CImExSatz& satz)
{
    satz.ClearFelder();
    if (const int gelesen = CImExXml::ReadRecord(satz); gelesen != 0) return gelesen;
    const pugi::xml_node zeile = GetAktuelleZeile();
    const auto kindText = [&zeile](const char* name) { return FindChildText(zeile, name, "", ""); };
    switch (satz.GetSatzArt(0)) {
    case kImExLehrer: {
        const std::string nom = kindText("nom");
        IdSetzen(satz, GetNodeAttribute(zeile, "id"));
        satz.SetFeld(CElFeld::Name, Kurznamen().MakeUnique(MakeKuerzel(nom, kSagaName)));
        satz.SetFeld(CElFeld::Langname, nom);
        satz.SetFeld(CLeFeld::Alias, kindText("alias"));
        break;
    }
    case kImExRaum: {
        const std::string name = kindText("name");
        IdSetzen(satz, GetNodeAttribute(zeile, "id"));
        satz.SetFeld(CElFeld::Name, Kurznamen().MakeUnique(MakeKuerzel(name, kSagaName)));
        satz.SetFeld(CElFeld::Langname, name);
        break;
    }
    case kImExFach: {
        const std::string name = GetNodeAttribute(zeile, "name");
        IdSetzen(satz, GetNodeAttribute(zeile, "id"));
        satz.SetFeld(CElFeld::Name, Kurznamen().MakeUnique(MakeKuerzel(name, kSagaName)));
        satz.SetFeld(CElFeld::Langname, name);
        break;
    }
    case kImExKlasse: {
        const std::string name = GetNodeAttribute(zeile, "name");
        m_strGruppe = GetNodeAttribute(zeile, "id");
        IdSetzen(satz, m_strGruppe);
        satz.SetFeld(CElFeld::Name, Kurznamen().MakeUnique(MakeKuerzel(name, kSagaKlasse)));
        satz.SetFeld(CElFeld::Langname, name);
        satz.SetFeld(CElFeld::Text, GetNodeAttribute(zeile, "regim"));
        break;
    }
    default: break;
    }
    return 0;
}

int CSagaXml::NachZeile(int art)
{
    if (art != kImExKlasse) return 0;
    const std::string gruppe = std::move(m_strGruppe);
    m_strGruppe.clear();
    if (gruppe.empty()) return 0;
    std::vector<Zuordnung>& liste = m_Zuordnungen[gruppe];
    for (const pugi::xpath_node& fachKnoten : GetAktuelleZeile().select_nodes("assigned-subjects/assigned-subject")) {
        const pugi::xml_node fach = fachKnoten.node();
        const std::string fachId = GetNodeAttribute(fach, "id");
        const pugi::xpath_node_set lehrer = fach.select_nodes("assigned-teachers/assigned-teacher");
        if (lehrer.empty()) liste.push_back({gruppe, fachId, {}});
        for (const pugi::xpath_node& le : lehrer) liste.push_back({gruppe, fachId, GetNodeAttribute(le.node(), "id")});
    }
    return 0;
}

const std::vector<CSagaXml::Zuordnung>& CSagaXml::Zuordnungen(const std::string& gruppe) const
{
    const auto it = m_Zuordnungen.find(gruppe);
    return it != m_Zuordnungen.end() ? it->second : m_KeineZuordnungen;
}

void CSagaXml::NeuesElement(int art, CElement& element)
{
    if (art != kImExKlasse) return;
    for (const Zuordnung& zuordnung : Zuordnungen(element.m_strFremdschluessel)) {
        // The school's lessons stay as they are.
        NeuerUnterricht(ElementText(&element, false, 0), SagaElementText('L', zuordnung.lehrer),
                        SagaElementText('F', zuordnung.fach));
    }
}

int SagaImport(const std::string& datei, const SpanXmlUmgebung& umgebung)
{
    spanxml::PfadSpeichern(saga::kSektion, "Importpath", datei);
    CSagaXml worker(CImExBase::kImport, datei);
    return SpanXmlLauf(worker, true, 4,
                       {[&] { return worker.Open(0); },
                        [&] { return worker.ImportTabelle(kImExLehrer, &worker.m_Lehrer, "teachers/teacher"); },
                        [&] { return worker.ImportTabelle(kImExRaum, &worker.m_Raeume, "locations/location"); },
                        [&] { return worker.ImportTabelle(kImExFach, &worker.m_Faecher, "subjects/subject"); },
                        [&] { return worker.ImportTabelle(kImExKlasse, &worker.m_Klassen, "groups/group"); }},
                       umgebung);
}
