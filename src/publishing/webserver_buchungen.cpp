#include "publishing/webserver_buchungen.h"

#include <charconv>
#include <cstdio>

#include "base/urlescape.h"

namespace {
std::vector<std::string_view> WebFelder(std::string_view zeile)
{
    std::vector<std::string_view> felder;
    while (true) {
        const std::size_t tab = zeile.find('\t');
        felder.push_back(zeile.substr(0, tab));
        if (tab == std::string_view::npos) return felder;
        zeile.remove_prefix(tab + 1);
    }
}

int WebZahl(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    int wert = 0;
    std::from_chars(text.data(), text.data() + text.size(), wert);
    return wert;
}

// hhmm one minute earlier (1000 gives 959).
int WebMinuteFrueher(int hhmm)
{
    const int minuten = (hhmm / 100) * 60 + hhmm % 100 - 1;
    return minuten < 0 ? 0 : (minuten / 60) * 100 + minuten % 60;
}
}  // namespace

std::vector<CRaumBuchung> WebBuchungenLesen(const std::vector<std::string>& zeilen, const CWebPeriodenSuche& suche)
{
    std::vector<CRaumBuchung> buchungen;
    CRaumBuchung kopf;
    for (const std::string& zeile : zeilen) {
        const std::vector<std::string_view> f = WebFelder(zeile);
        const auto feld = [&f](std::size_t n) { return n <= f.size() ? f[n - 1] : std::string_view{}; };
        if (feld(1) == "BK0") {
            kopf.m_nNummer = WebZahl(feld(2));
            kopf.m_cArt = feld(3).empty() ? 0 : feld(3).front();
            const int unt = WebZahl(feld(4));
            if (unt / 100 >= 1) {
                kopf.m_nUnt = unt / 100;
                kopf.m_nKoppZeile = unt % 100;
            }
            kopf.m_Lehrer = feld(5);
            kopf.m_Fach = feld(6);
            kopf.m_Text = feld(7);
        } else if (feld(1) == "BK1") {
            CRaumBuchung b = kopf;
            b.m_Datum = DatumFromText(feld(2), 0);
            b.m_Raum = feld(5);
            const int von = WebZahl(feld(3));
            b.m_nVonStunde = suche.stunde(b.m_Datum, von);
            if (b.m_nVonStunde == -1) b.m_nFehler = kBuchungTagFehlt;
            else if (b.m_nVonStunde == -2) b.m_nFehler = kBuchungZeitFehlt;
            if (b.m_cArt == 'R') {
                b.m_nBisStunde = b.m_nVonStunde;
            } else {
                b.m_nBisStunde = suche.stunde(b.m_Datum, WebMinuteFrueher(WebZahl(feld(4))));
                if (b.m_nBisStunde < 0) {
                    if (b.m_nFehler == kBuchungOk)
                        b.m_nFehler = b.m_nBisStunde == -1 ? kBuchungTagFehlt : kBuchungZeitFehlt;
                    b.m_nBisStunde = suche.letzte(b.m_Datum);
                }
            }
            if (b.m_nFehler != kBuchungOk && b.m_cArt != 'R') b.m_nBisStunde = suche.letzte(b.m_Datum);
            buchungen.push_back(std::move(b));
        }
    }
    return buchungen;
}

std::string WebBuchungFehlerText(int code)
{
    switch (code) {
    case -8500: return "Kein Mandant angegeben";
    case -8000: return "Keine Datenbankverbindung";
    case -8502: return "Kein User angegeben";
    case -8504: return "Falsches Passwort";
    case -8503: return "Ungültiger User";
    default: return "Fehler " + std::to_string(code);
    }
}

std::string WebZeitSchluesselMinuten(int wochentag, int startSchritte, int laengeSchritte)
{
    char text[48];
    std::snprintf(text, sizeof text, "%d%04d%03d", wochentag, 180 + 5 * startSchritte, 5 * laengeSchritte);
    return text;
}

std::string WebZeitSchluessel(int wochentag, int stunde, int minute, int laenge)
{
    char text[48];
    std::snprintf(text, sizeof text, "%d%02d%02d%03d", wochentag, stunde, minute, laenge);
    return text;
}

std::string WebRaumParameter(int von, int bis, const std::vector<std::string>& zeiten, int unt, int koppZeile,
                             std::string_view raum, bool reservieren)
{
    char text[48];
    std::snprintf(text, sizeof text, "&date1=%08d&date2=%08d", von, bis);
    std::string q = text;
    for (const std::string& zeit : zeiten) q += "&time=" + zeit;
    std::snprintf(text, sizeof text, "&lesson=%d%02d", unt, koppZeile);
    q += text;
    if (!raum.empty()) {
        q += "&room=" + UrlEscape(raum);
        q += reservieren ? "&action=ins" : "&action=del";
    }
    return q;
}
