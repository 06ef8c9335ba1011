#include "interfaces/other/gestibxml.h"

#include "interfaces/imexsatz.h"
#include "interfaces/other/spanxmllauf.h"
#include "interfaces/xmldom.h"
#include "model/beschreibung.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elementimex.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "model/zrstundendef.h"

namespace {

constexpr int kGestIBKlasse = kuerzel::kWortAnfang1 | kuerzel::kGrossbuchstaben | kuerzel::kZiffern;
constexpr int kGestIBName = kuerzel::kWortAnfang3 | kuerzel::kZiffern;

}  // namespace

CGestIBXml::CGestIBXml(char modus, std::filesystem::path datei) : CImExXmlAbgleich(modus, std::move(datei), gestib::kSektion) {}

int CGestIBXml::Open(int /*art*/)
{
    if (GetModus() == kImport) return LoadDocument() == 0 ? 0 : -1;
    CreateXmlDocument(m_pDokument);
    const pugi::xml_node horari = AddChildElement(*m_pDokument, "HORARI", "");
    m_ExportParent = AddChildElement(horari, "SESSIONS", "");
    return m_ExportParent ? 0 : -1;
}

int CGestIBXml::ReadRecord(CImExSatz& satz)
{
    satz.ClearFelder();
    if (const int gelesen = CImExXml::ReadRecord(satz); gelesen != 0) return gelesen;
    const pugi::xml_node zeile = GetAktuelleZeile();
    const auto attribut = [&zeile](const char* name) { return GetNodeAttribute(zeile, name); };
    switch (satz.GetSatzArt(0)) {
    case kImExKlasse: KlasseLesen(satz); break;
    case kImExLehrer: {
        // "Surname, First name"
        const std::string nom = attribut("nom");
        const std::size_t komma = nom.find(',');
        const std::string nachname = nom.substr(0, komma);
        std::string vorname = komma == std::string::npos ? std::string() : nom.substr(komma + 1);
        if (!vorname.empty() && vorname.front() == ' ') vorname.erase(0, 1);
        IdSetzen(satz, attribut("codi"));
        satz.SetFeld(CElFeld::Name, Kurznamen().MakeUnique(MakeKuerzel(nachname, kGestIBName)));
        satz.SetFeld(CElFeld::Langname, nachname);
        satz.SetFeld(CLeFeld::Vorname, vorname);
        break;
    }
    case kImExFach:
        IdSetzen(satz, attribut("codi"));
        satz.SetFeld(CElFeld::Name, Kurznamen().MakeUnique(attribut("curta")));
        satz.SetFeld(CElFeld::Langname, attribut("descripcio"));
        satz.SetFeld(CElFeld::Fremddaten, attribut("curs"));
        break;
    case kImExRaum:
    case kImExArtBeschreibung: {
        const std::string descripcio = attribut("descripcio");
        IdSetzen(satz, attribut("codi"));
        satz.SetFeld(CElFeld::Name, Kurznamen().MakeUnique(MakeKuerzel(descripcio, kGestIBName)));
        satz.SetFeld(CElFeld::Langname, descripcio);
        break;
    }
    default: break;
    }
    return 0;
}

void CGestIBXml::KlasseLesen(CImExSatz& satz)
{
    const pugi::xml_node curs = GetAktuelleZeile();
    const std::string codi = GetNodeAttribute(curs, "codi");
    const std::string descripcio = GetNodeAttribute(curs, "descripcio");
    std::string grup;
    int index = m_nKindIndex;
    if (const pugi::xml_node kind = FindChildNode(curs, "GRUP", index)) {
        grup = GetNodeAttribute(kind, "nom");
        // The CURS stays current while a further GRUP follows; children
        // after the last GRUP give no class.
        int weiter = index;
        m_nKindIndex = index >= 0 && FindChildNode(curs, "GRUP", weiter) ? index : -1;
    } else {
        m_nKindIndex = -1;
    }
    IdSetzen(satz, codi + "-" + grup);
    satz.SetFeld(CElFeld::Name, Kurznamen().MakeUnique(MakeKuerzel(descripcio, kGestIBKlasse) + "-" + grup));
    satz.SetFeld(CElFeld::Langname, descripcio + "-" + grup);
    satz.SetFeld(CKlaFeld::Alias, descripcio);
    satz.SetFeld(CElFeld::Fremddaten, grup);
}

void CGestIBXml::NeuesElement(int art, CElement& element)
{
    if (art != kImExFach) return;
    const std::string klassenSchluessel = element.m_strFremddaten + "-" + RightOfLast(element.m_strName, '-');
    CElListe* klassen = TheDaten().GetListe('K');
    const CElement* klasse = klassen != nullptr ? klassen->FindByFremdschluessel(klassenSchluessel, 0) : nullptr;
    NeuerUnterricht(klasse != nullptr ? ElementText(klasse, false, 0) : std::string(), {}, ElementText(&element, false, 0));
}

int CGestIBXml::WriteRecord(CImExSatz& satz)
{
    if (satz.GetSatzArt(0) != kImExLehrer) return 0;
    if (!m_AktParent) return -1;
    const auto* lehrer = dynamic_cast<const CLe*>(static_cast<CElement*>(satz.m_pAktuell));
    if (lehrer == nullptr || IsLePlatzhalter(lehrer) || HatElementMerkmal(lehrer, "-") || lehrer->m_strFremdschluessel.empty())
        return 0;
    const std::string professor = DebugId(lehrer->m_strFremdschluessel, lehrer);
    for (CUnt* unt : LeUnterricht(lehrer)) SessionsSchreiben(*lehrer, professor, *unt);
    return 0;
}

void CGestIBXml::SessionsSchreiben(const CLe& lehrer, const std::string& professor, CUnt& unt)
{
    const CKoppZeile* zeile = ZeileDesLehrers(unt, &lehrer);
    if (zeile == nullptr) return;
    const CElement* fach = zeile->GetElement(unt, 'F');
    const std::string materia = fach != nullptr ? DebugId(fach->m_strFremdschluessel, fach) : std::string();
    const std::string curs = fach != nullptr ? fach->m_strFremddaten : std::string();
    const CElement* beschreibung = unt.m_pBeschreibung;
    const std::string activitat = beschreibung != nullptr ? DebugId(beschreibung->m_strFremdschluessel, beschreibung) : std::string();
    std::vector<CKla*> klassen;
    zeile->GetKlassen(unt, klassen);
    std::erase(klassen, nullptr);
    if (klassen.empty()) klassen.push_back(nullptr);

    const std::vector<int> slots = BelegteStunden(unt);
    CLe* le = const_cast<CLe*>(&lehrer);
    const CZeitraster& raster = TheZeitraster();
    for (const CKla* klasse : klassen) {
        const std::string grup = klasse != nullptr ? DebugId(klasse->m_strFremddaten, klasse) : std::string();
        std::string hora;
        int durada = 0;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const CZrStunde* stunde = raster.GetStunde(slots[i]);
            if (stunde == nullptr) continue;
            const CRaum* raum = unt.GetRaumLeAnStd(slots[i], le);
            const std::string aula = raum != nullptr ? DebugId(raum->m_strFremdschluessel, raum) : std::string();
            if (const CZrStundenDef* def = raster.GetStundenDef(stunde->m_nPeriode)) {
                if (hora.empty()) hora = def->m_strVon;
                durada += def->m_nMinuten;
            }
            if (i + 1 < slots.size()) {
                const CZrStunde* naechste = raster.GetStunde(slots[i + 1]);
                if (naechste != nullptr && naechste->m_nTag == stunde->m_nTag && slots[i + 1] == slots[i] + 1 &&
                    unt.GetRaumLeAnStd(slots[i + 1], le) == raum)
                    continue;
            }
            const pugi::xml_node sessio = AddChildElement(m_AktParent, "SESSIO", "");
            SetXmlAttribute(sessio, "professor", professor);
            SetXmlAttribute(sessio, "curs", curs);
            SetXmlAttribute(sessio, "grup", grup);
            SetXmlAttribute(sessio, "dia", std::to_string(stunde->m_nTag));
            SetXmlAttribute(sessio, "hora", hora);
            SetXmlAttribute(sessio, "durada", std::to_string(durada));
            SetXmlAttribute(sessio, "aula", aula);
            SetXmlAttribute(sessio, "materia", materia);
            SetXmlAttribute(sessio, "activitat", activitat);
            hora.clear();
            durada = 0;
        }
    }
}

int GestIBImport(const std::string& datei, const SpanXmlUmgebung& umgebung)
{
    spanxml::PfadSpeichern(gestib::kSektion, "Importpath", datei);
    CGestIBXml worker(CImExBase::kImport, datei);
    return SpanXmlLauf(worker, true, 5,
                       {[&] { return worker.Open(0); },
                        [&] { return worker.ImportTabelle(kImExKlasse, &worker.m_Klassen, "CURSOS/CURS"); },
                        [&] { return worker.ImportTabelle(kImExLehrer, &worker.m_Lehrer, "PROFESSORS/PROFESSOR"); },
                        [&] { return worker.ImportTabelle(kImExFach, &worker.m_Faecher, "MATERIES/MATERIA"); },
                        [&] { return worker.ImportTabelle(kImExArtBeschreibung, nullptr, "ACTIVITATS/ACTIVITAT"); },
                        [&] { return worker.ImportTabelle(kImExRaum, &worker.m_Raeume, "AULES/AULA"); }},
                       umgebung);
}

int GestIBExport(const std::string& datei, const SpanXmlUmgebung& umgebung)
{
    spanxml::PfadSpeichern(gestib::kSektion, "Exportpath", datei);
    CGestIBXml worker(CImExBase::kExport, datei);
    return SpanXmlLauf(worker, false, 1,
                       {[&] {
                            worker.BuildLeUnterricht();
                            return 0;
                        },
                        [&] { return worker.Open(0); }, [&] { return worker.ExportTabelle(kImExLehrer); }},
                       umgebung);
}
