// The export side of the MV statistics worker: the lesson units and the
// two files written from them.

#include <pugixml.hpp>

#include <algorithm>

#include "interfaces/germany/imexmvstat.h"
#include "interfaces/germany/mvstatjahrgang.h"
#include "interfaces/germany/mvstattexte.h"
#include "interfaces/imexhilfen.h"
#include "interfaces/xmldom.h"
#include "model/element.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/klammerfeld.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untschueler.h"

namespace {

constexpr int kMvKlaSchulart = 1;
constexpr int kMvKlaJahrgang = 2;
constexpr const char* kMvOhneFachId = "999";

bool MvGestrichen(const CElement* element) { return HatElementMerkmal(element, "-"); }

std::vector<CKla*> MvKlassenMenge(std::vector<CKla*> klassen)
{
    std::sort(klassen.begin(), klassen.end());
    return klassen;
}

}  // namespace

CMVStatXml::CMVStatEintrag& CMVStatXml::CMVStatKarte::Zu(CElement* element)
{
    const auto [it, neu] = index.try_emplace(element, eintraege.size());
    if (neu) eintraege.push_back(CMVStatEintrag{element, {}});
    return eintraege[it->second];
}

void CMVStatXml::Problem(const CMVStatEinheit* einheit, CElement* element, int textZeile)
{
    if (!m_pProbleme) m_pProbleme = std::make_unique<CDiagItemList>();
    m_pProbleme->Add(std::make_unique<CMVStatProblem>(einheit, element, textZeile));
}

void CMVStatXml::EinheitenBilden()
{
    if (!m_pProbleme) m_pProbleme = std::make_unique<CDiagItemList>();
    for (const auto& eintrag : TheUntListe().Unterrichte()) {
        CUnt& unt = *eintrag;
        if (unt.m_nNummer == 0 || unt.IsGeloescht() || unt.HasCodeChar("-", 0)) continue;
        for (const CKoppZeile& zeile : unt.m_aKoppZeilen) {
            auto* fach = dynamic_cast<CFa*>(zeile.GetElement(unt, 'F'));
            auto* lehrer = dynamic_cast<CLe*>(zeile.GetElement(unt, 'L'));
            if (fach == nullptr || MvGestrichen(fach) || lehrer == nullptr || IsLePlatzhalter(lehrer) || MvGestrichen(lehrer)) {
                continue;
            }
            m_Lehrer.Zu(lehrer);
            std::vector<CKla*> alle;
            zeile.GetKlassen(unt, alle);
            std::vector<CKla*> klassen;
            for (CKla* kla : alle) {
                if (kla != nullptr && !MvGestrichen(kla)) klassen.push_back(kla);
            }
            if (klassen.empty()) continue;
            EinheitAufnehmen(unt, *lehrer, *fach, klassen, zeile);
        }
    }
}

void CMVStatXml::EinheitAufnehmen(CUnt& unt, CLe& lehrer, CFa& fach, const std::vector<CKla*>& klassen,
                                  const CKoppZeile& zeile)
{
    const int bilingual = MVStatBilingual(zeile.m_strText2);
    const int art = MVStatArt(zeile.m_strText3);
    int schulart = 0;
    for (const CKla* kla : klassen) {
        schulart = GetKlammerFeldInt(kla->m_strFremddaten, kMvKlaSchulart);
        if (schulart != 0) break;
    }
    int jahrgang = MvStatEinheitJahrgang(GetKlammerFeldInt(klassen.front()->m_strFremddaten, kMvKlaJahrgang));
    for (std::size_t i = 1; i < klassen.size(); ++i) {
        jahrgang = MergeJahrgang(jahrgang, MvStatEinheitJahrgang(GetKlammerFeldInt(klassen[i]->m_strFremddaten, kMvKlaJahrgang)));
    }
    const std::vector<CKla*> menge = MvKlassenMenge(klassen);
    const auto gleich = std::find_if(m_apEinheiten.begin(), m_apEinheiten.end(), [&](const auto& e) {
        return e->m_pLehrer == &lehrer && e->m_pFach == &fach && e->m_nJahrgang == jahrgang && e->m_nArt == art &&
               e->m_nBilingual == bilingual && MvKlassenMenge(e->m_apKlassen) == menge;
    });
    CMVStatEinheit* einheit = nullptr;
    if (gleich != m_apEinheiten.end()) {
        einheit = gleich->get();
        einheit->m_nStunden += unt.m_nStunden;
        if (std::find(einheit->m_apUnterrichte.begin(), einheit->m_apUnterrichte.end(), &unt) == einheit->m_apUnterrichte.end()) {
            einheit->m_apUnterrichte.push_back(&unt);
        }
    } else {
        auto neu = std::make_unique<CMVStatEinheit>();
        neu->m_nNummer = static_cast<int>(m_apEinheiten.size()) + 1;
        neu->m_pLehrer = &lehrer;
        neu->m_apKlassen = klassen;
        neu->m_pFach = &fach;
        neu->m_nSchulart = schulart;
        neu->m_nJahrgang = jahrgang;
        neu->m_nArt = art;
        neu->m_nBilingual = bilingual;
        neu->m_nStunden = unt.m_nStunden;
        neu->m_apUnterrichte.push_back(&unt);
        einheit = neu.get();
        m_apEinheiten.push_back(std::move(neu));
    }
    m_Lehrer.Zu(&lehrer).einheiten.push_back(einheit);
    for (CKla* kla : klassen) {
        m_Klassen.Zu(kla).einheiten.push_back(einheit);
        for (const CUnt* teil : einheit->m_apUnterrichte) {
            if (!teil->m_pSchueler) continue;
            for (CStudent* student : teil->m_pSchueler->m_apStudenten) {
                if (student == nullptr) continue;
                std::vector<CMVStatEinheit*>& einheiten = m_Schueler.Zu(student).einheiten;
                if (std::find(einheiten.begin(), einheiten.end(), einheit) == einheiten.end()) einheiten.push_back(einheit);
            }
        }
    }
}

void CMVStatXml::EinheitenSchreiben()
{
    if (!m_pDokument) return;
    const pugi::xml_node wurzel = m_pDokument->document_element();
    for (const CMVStatEintrag& eintrag : m_Lehrer.eintraege) {
        if (eintrag.element->m_strFremdschluessel.empty()) Problem(nullptr, eintrag.element, mvstat::kLehrerOhneId);
    }
    for (const CMVStatEintrag& eintrag : m_Klassen.eintraege) {
        const std::string& text = eintrag.element->m_strFremddaten;
        if (GetKlammerFeld(text, kMvKlaSchulart).empty()) Problem(nullptr, eintrag.element, mvstat::kKlasseOhneSchulart);
        if (GetKlammerFeld(text, kMvKlaJahrgang).empty()) Problem(nullptr, eintrag.element, mvstat::kKlasseOhneJahrgang);
    }
    for (const auto& einheit : m_apEinheiten) {
        const CMVStatEinheit& e = *einheit;
        const pugi::xml_node knoten = AddChildElement(wurzel, m_strZeile, {});
        AddChildElement(knoten, "FID", std::to_string(e.m_nNummer));
        if (m_bDebug) AddChildElement(knoten, "DEBUG_Horix_Unr", e.UnterrichtNummern(" "));
        if (e.m_nSchulart > 0) AddChildElement(knoten, "Schulart", std::to_string(e.m_nSchulart));
        if (e.m_nJahrgang > 0) AddChildElement(knoten, "Jahrgang", std::to_string(e.m_nJahrgang));
        if (m_bDebug) {
            std::string jahrgaenge;
            for (const CKla* kla : e.m_apKlassen) jahrgaenge += std::string(GetKlammerFeld(kla->m_strFremddaten, kMvKlaJahrgang)) + " ";
            AddChildElement(knoten, "DEBUG_Jahrgaenge_Klassen", jahrgaenge);
        }
        if (!e.m_apKlassen.empty()) {
            std::string klassen;
            for (const CKla* kla : e.m_apKlassen) klassen += (klassen.empty() ? "" : ",") + GetImExName(kla);
            AddChildElement(knoten, "Klasse", klassen);
        }
        const std::string fachName = GetImExName(e.m_pFach);
        if (e.m_pFach != nullptr && !fachName.empty()) {
            const std::string id = e.m_pFach->m_strFremdschluessel.empty() ? kMvOhneFachId : e.m_pFach->m_strFremdschluessel;
            AddChildElement(knoten, "Fach", id);
            if (id == kMvOhneFachId) AddChildElement(knoten, "Fach_Freitext", fachName);
        }
        if (m_bDebug && e.m_pFach != nullptr) AddChildElement(knoten, "DEBUG_Horix_Fach", e.m_pFach->m_strName);
        if (e.m_nArt > 0) AddChildElement(knoten, "Kurs", std::to_string(e.m_nArt));
        if (e.m_nBilingual > 0) AddChildElement(knoten, "Bilingual", std::to_string(e.m_nBilingual));
        if (e.m_nStunden > 0) AddChildElement(knoten, "Stunden", std::to_string(e.m_nStunden));
        if (e.m_pLehrer != nullptr && !e.m_pLehrer->m_strFremdschluessel.empty()) {
            AddChildElement(knoten, "Lehrkraft", e.m_pLehrer->m_strFremdschluessel);
        }
        if (m_bDebug && e.m_pLehrer != nullptr) AddChildElement(knoten, "DEBUG_Horix_Lehrer", GetImExName(e.m_pLehrer));
        if (e.m_apKlassen.empty()) Problem(&e, nullptr, mvstat::kEinheitOhneKlassen);
        if (e.m_pFach == nullptr || fachName.empty()) Problem(&e, nullptr, mvstat::kEinheitOhneFach);
        if (e.m_nArt == 0) Problem(&e, nullptr, mvstat::kEinheitOhneArt);
        if (e.m_nStunden == 0) Problem(&e, nullptr, mvstat::kEinheitOhneStunden);
    }
}

void CMVStatXml::SchuelerSchreiben()
{
    if (!m_pDokument) return;
    const pugi::xml_node wurzel = m_pDokument->document_element();
    for (const CMVStatEintrag& eintrag : m_Schueler.eintraege) {
        if (eintrag.einheiten.empty()) continue;
        const pugi::xml_node knoten = AddChildElement(wurzel, m_strZeile, {});
        const std::string& id = eintrag.element->m_strFremdschluessel;
        if (!id.empty()) {
            AddChildElement(knoten, "Schuelernummer", id);
        } else {
            Problem(nullptr, eintrag.element, mvstat::kSchuelerOhneId);
        }
        if (m_bDebug) AddChildElement(knoten, "DEBUG_Horix_Schueler", GetImExName(eintrag.element));
        for (const CMVStatEinheit* einheit : eintrag.einheiten) {
            AddChildElement(knoten, "Unterrichtseinheit", std::to_string(einheit->m_nNummer));
            if (m_bDebug) AddChildElement(knoten, "DEBUG_Horix_Unr", einheit->UnterrichtNummern(" "));
        }
    }
}
