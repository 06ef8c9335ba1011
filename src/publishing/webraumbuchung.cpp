#include "publishing/webraumbuchung.h"

#include "base/happ.h"
#include "base/landcodepage.h"
#include "base/programm.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/minutenstundenplan.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "publishing/infoausgabe.h"
#include "publishing/webexport_lauf.h"
#include "publishing/webserver_abfrage.h"
#include "publishing/webserver_buchungen.h"

void CWebRaumBuchung::ProfilNachLaden()
{
    m_Profil = CWebServerSettings();
    const CHApp* app = CHApp::Get();
    if (TheDaten().m_bWebQuery != 1 || app == nullptr) return;
    m_Profil.Load(*app, TheInfoAusgabe().MailPasswoerter(), WebSchuleAktuell());
}

std::vector<std::string> WebZeitSchluesselVonSlots(const std::vector<int>& stunden)
{
    std::vector<std::string> zeiten;
    const bool minuten = IsMinutenStundenplan();
    for (const int slot : stunden) {
        const CZrStunde* s = TheZeitraster().GetStunde(slot);
        if (s == nullptr) continue;
        if (minuten) zeiten.push_back(WebZeitSchluesselMinuten(s->m_nTag, (s->m_nVon - 180) / 5, s->m_nMinuten / 5));
        else zeiten.push_back(WebZeitSchluessel(s->m_nTag, s->m_nVonStunde, s->m_nVonMinute, s->m_nMinuten));
    }
    return zeiten;
}

int WebKoppZeileZuRaumZeile(const CUnt& unt, const CUntRaumZeile* zeile)
{
    if (zeile == nullptr) return 0;
    for (std::size_t r = 0; r < unt.m_aRaumZeilen.size(); ++r) {
        if (&unt.m_aRaumZeilen[r] != zeile) continue;
        for (std::size_t k = 0; k < unt.m_aKoppZeilen.size(); ++k) {
            if (unt.m_aKoppZeilen[k].m_nRaumIndex == r + 1) return static_cast<int>(k);
        }
    }
    return -1;
}

bool CWebRaumBuchung::GetWebFreeRooms(const CDatum& von, const CDatum& bis, const CUnt& unt, int /*flag*/,
                                      const std::vector<int>& stunden, std::vector<CRaum*>& raeume)
{
    if (TheDaten().m_bWebQuery != 1) return false;
    const std::string parameter =
        WebRaumParameter(von.GetYmd(), bis.GetYmd(), WebZeitSchluesselVonSlots(stunden), unt.m_nNummer, 0, {}, false);
    const CWebAbfrageErgebnis e =
        WebAbfrage(m_Profil, kWebPfadFreieRaeume, parameter, LandCodepage(), m_pFortschritt.get());
    if (e.code != 0) {
        if (m_pFortschritt) m_pFortschritt->Fertig();
        return false;
    }
    CElListe* liste = TheDaten().GetListe('R');
    for (const std::string& name : e.zeilen) {
        auto* raum = liste != nullptr ? dynamic_cast<CRaum*>(liste->FindByName(name, 0)) : nullptr;
        if (raum == nullptr) continue;
        if (m_pFortschritt != nullptr) m_pFortschritt->Text(name);
        raeume.push_back(raum);
    }
    if (m_pFortschritt) m_pFortschritt->Fertig();
    return true;
}

int CWebRaumBuchung::SetWebRoom(const CDatum& von, const CDatum& bis, const CUnt& unt, const CUntRaumZeile* zeile,
                                const std::vector<int>& stunden, const CRaum& raum, int flag)
{
    if (TheDaten().m_bWebQuery != 1) return -1;
    const std::string parameter = WebRaumParameter(von.GetYmd(), bis.GetYmd(), WebZeitSchluesselVonSlots(stunden),
                                                   unt.m_nNummer, WebKoppZeileZuRaumZeile(unt, zeile),
                                                   raum.m_strName, flag != 0);
    const int code = WebAbfrage(m_Profil, kWebPfadRaumSetzen, parameter, LandCodepage(), m_pFortschritt.get()).code;
    if (m_pFortschritt) m_pFortschritt->Fertig();
    return code;
}

void WebRaumBuchungAnmelden()
{
    SetWebRaumBuchung(&TheDienste().Objekt<CWebRaumBuchung>());
}
