#include "publishing/webserver_abfrage.h"

#include "base/meldung.h"
#include "interfaces/webserver_http.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/zeitraster.h"
#include "model/zrtagdef.h"
#include "publishing/webserver_buchungen.h"
#include "publishing/webserver_einstellungen.h"

CWebAbfrageErgebnis WebAbfrage(const CWebServerSettings& profil, std::string_view pfad, std::string_view parameter,
                               Codepage cp, IWebFortschritt* fortschritt)
{
    CWebAbfrageErgebnis ergebnis;
    if (fortschritt != nullptr) fortschritt->Text("Connecting...");
    CImExHttp http('G', profil.m_Server, profil.m_nPort, cp, fortschritt);
    if (http.OpenRequest(profil.Url(pfad, parameter), kWebVerbGet) != kWebOk) {
        ShowMeldungText(http.IsAbgebrochen() ? kWebAbbruchText : "Could not connect to Webserver");
        ergebnis.internetFehler = true;
        return ergebnis;
    }
    if (fortschritt != nullptr) fortschritt->Text("Waiting for query result...");
    const int code = http.Get(ergebnis.zeilen);
    http.CloseRequest();
    if (code == kWebStatusFehler) {
        ShowMeldungText("Page not found!");
        ergebnis.zeilen.clear();
        return ergebnis;
    }
    if ((code == kWebSendeFehler || code == kWebKeineVerbindung) && !http.Fehlertext().empty()) {
        ShowMeldungText(http.Fehlertext());
        ergebnis.internetFehler = true;
        ergebnis.zeilen.clear();
        return ergebnis;
    }
    ergebnis.code = code;
    return ergebnis;
}

CWebPeriodenSuche WebPeriodenSuche(const CZeitraster& raster)
{
    CWebPeriodenSuche suche;
    suche.stunde = [&raster](const CDatum& tag, int hhmm) {
        const int wochentag = tag.GetWochentag();
        if (wochentag < 1 || wochentag > raster.GetTage()) return -1;
        return raster.GetStundeZuUhrzeit(wochentag, hhmm);
    };
    suche.letzte = [&raster](const CDatum& tag) {
        const CZrTagDef* def = raster.GetTagDef(tag.GetWochentag());
        return def != nullptr ? static_cast<int>(def->m_nStunden) : 0;
    };
    return suche;
}

namespace {

// Clears a short name the list of the kind does not hold.
void WebNameAufloesen(char art, std::string& name)
{
    if (name.empty()) return;
    CElListe* liste = TheDaten().GetListe(art);
    if (liste == nullptr || liste->FindByName(name, 0) == nullptr) name.clear();
}

}  // namespace

int WebGetBookings(const CWebServerSettings& profil, std::vector<CRaumBuchung>& buchungen, Codepage cp,
                   IWebFortschritt* fortschritt)
{
    CWebAbfrageErgebnis e = WebAbfrage(profil, kWebPfadBuchungen, {}, cp, fortschritt);
    if (e.code == kWebOk) {
        buchungen = WebBuchungenLesen(e.zeilen, WebPeriodenSuche(TheZeitraster()));
        for (CRaumBuchung& b : buchungen) {
            if (fortschritt != nullptr) fortschritt->Text(std::to_string(b.m_nNummer));
            WebNameAufloesen('L', b.m_Lehrer);
            WebNameAufloesen('F', b.m_Fach);
            WebNameAufloesen('R', b.m_Raum);
        }
    }
    if (e.code != kWebOk && !e.internetFehler) ShowMeldungText(WebBuchungFehlerText(e.code));
    return e.code;
}
