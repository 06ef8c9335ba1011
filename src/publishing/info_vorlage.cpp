#include "publishing/info_vorlage.h"

#include <charconv>
#include <cstdio>
#include <ctime>

#include "base/datum.h"
#include "base/happ.h"
#include "base/linguaformat.h"
#include "base/texttabelle.h"
#include "model/daten.h"
#include "model/druckkopffuss.h"
#include "model/infoeinstellungen.h"

namespace {

// "Periode", "Kalenderwoche", "Information"
constexpr int kTextPeriode = 6018;
constexpr int kTextWoche = 6048;
constexpr int kTextInformation = 3000;
// "Für %s gibt es für den Zeitraum %s keine Vertretungsdaten."
constexpr int kTextKeineVertretungen = 40040;
// The language file's text for an element without timetable data; its
// inserts are "%1" (short name) and "%2" (period).
constexpr int kTextKeinStundenplan = 42100;

std::string ProgrammName()
{
    const std::string titel = CHApp::ProgramTitle();
    const std::size_t blank = titel.rfind(' ');
    return blank == std::string::npos ? titel : titel.substr(0, blank);
}

std::string ProgrammVersion()
{
    const std::string titel = CHApp::ProgramTitle();
    const std::size_t blank = titel.rfind(' ');
    return blank == std::string::npos ? std::string() : titel.substr(blank + 1);
}

std::string Zeitangabe(const std::tm& jetzt, const char* format)
{
    char text[32] = {};
    std::strftime(text, sizeof text, format, &jetzt);
    return text;
}

std::string PlatzhalterWert(const CInfoStatischSettings* profil, std::string_view schluessel, const std::tm& jetzt)
{
    const int breite = profil != nullptr ? profil->m_nNaviBreite : CInfoStatischSettings::kBreiteStandard;
    const CDruckKopfFuss& kopf = TheDruckKopfFuss();
    if (schluessel == "@prg") return ProgrammName();
    if (schluessel == "@ver") return ProgrammVersion();
    if (schluessel == "@he1") return kopf.m_strTitel;
    if (schluessel == "@he2") return kopf.m_strGueltig;
    if (schluessel == "@sn1") return kopf.m_strSchule;
    if (schluessel == "@sn2") return kopf.m_strSchule2;
    if (schluessel == "@dat") return Zeitangabe(jetzt, "%d.%m.%Y");
    if (schluessel == "@tim") return Zeitangabe(jetzt, "%H:%M");
    if (schluessel == "@naw") return std::to_string(breite);
    if (schluessel == "@naw2") return std::to_string(breite - 10);
    if (schluessel == "@ltr")
        return profil != nullptr && profil->m_bPerioden != 0 ? LinguaText(kTextPeriode, 1) : LinguaText(kTextWoche, 3);
    if (schluessel == "@abt") return TheDaten().m_strAbteilung;
    int nummer = 0;
    const char* ende = schluessel.data() + schluessel.size();
    const auto [rest, fehler] = std::from_chars(schluessel.data(), ende, nummer);
    if (fehler == std::errc() && rest != schluessel.data() && nummer != 0) return LinguaText(nummer, 1);
    return {};
}

}  // namespace

std::string ErsetzePlatzhalter(const CInfoStatischSettings* profil, std::string_view zeile)
{
    constexpr std::string_view kTag = "<LIN=";
    std::size_t tag = zeile.find(kTag);
    if (tag == std::string_view::npos) return std::string(zeile);
    // Date and time once per line.
    const std::time_t t = std::time(nullptr);
    std::tm jetzt{};
    localtime_r(&t, &jetzt);
    std::string ergebnis;
    std::size_t pos = 0;
    while (tag != std::string_view::npos) {
        ergebnis.append(zeile.substr(pos, tag - pos));
        const std::size_t anfang = tag + kTag.size();
        const std::size_t zu = zeile.find('>', anfang);
        std::string_view schluessel;
        if (zu == std::string_view::npos) {
            // Up to the last character, which is dropped.
            schluessel = anfang < zeile.size() ? zeile.substr(anfang, zeile.size() - 1 - anfang) : std::string_view();
            pos = zeile.size();
        } else {
            schluessel = zeile.substr(anfang, zu - anfang);
            pos = zu + 1;
        }
        ergebnis += PlatzhalterWert(profil, schluessel, jetzt);
        tag = pos < zeile.size() ? zeile.find(kTag, pos) : std::string_view::npos;
    }
    if (pos < zeile.size()) ergebnis.append(zeile.substr(pos));
    return ergebnis;
}

std::string ErsetzeParameter(std::string_view zeile, const std::vector<std::string>& parameter)
{
    std::string ergebnis;
    ergebnis.reserve(zeile.size());
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        const char c = zeile[i];
        if (c != '^' || i + 1 == zeile.size()) {
            ergebnis += c;
            continue;
        }
        const char naechstes = zeile[++i];
        if (naechstes == '^') {
            ergebnis += '^';
        } else if (naechstes >= '1' && naechstes <= '9') {
            const auto index = static_cast<std::size_t>(naechstes - '1');
            if (index < parameter.size()) ergebnis += parameter[index];
        }
    }
    return ergebnis;
}

std::string InfoTagMonat(const CDatum& datum)
{
    const int ymd = datum.GetYmd();
    char text[16] = {};
    std::snprintf(text, sizeof text, "%d.%d.", ymd % 100, ymd / 100 % 100);
    return text;
}

std::string InfoWochenText(const CDatum& erster)
{
    CDatum letzter = erster;
    letzter.AddTage(6);
    return InfoTagMonat(erster) + " - " + InfoTagMonat(letzter);
}

std::string EingebauteWarnungsSeite(std::string_view meldung)
{
    std::string seite = "<html>\n<head>\n<meta name=\"GENERATOR\" content=\"";
    seite += CHApp::ProgramTitle();
    seite += "\">\n";
    seite += "<meta http-equiv=\"expires\" content=\"0\">\n";
    seite += "<title>";
    seite += LinguaText(kTextInformation, 3);
    seite += "</title>\n</head>\n<body>\n<center>\n<H4>";
    seite += meldung;
    seite += "</H4>\n</center>\n</body>\n</html>\n";
    return seite;
}

std::string WarnungsMeldung(int art, std::string_view name, std::string_view zeitraum)
{
    const std::string kurz(name);
    const std::string periode(zeitraum);
    if (art == 1) return FormatLinguaText(kTextKeineVertretungen, 1, kurz.c_str(), periode.c_str());
    std::string text = LinguaText(kTextKeinStundenplan, 1);
    for (const auto& [marke, wert] : {std::pair<std::string_view, const std::string&>{"%1", kurz}, {"%2", periode}}) {
        const std::size_t stelle = text.find(marke);
        if (stelle != std::string::npos) text.replace(stelle, marke.size(), wert);
    }
    return text;
}

std::string InfoSkriptText(std::string_view name)
{
    std::string text;
    text.reserve(name.size());
    for (const char c : name) {
        if (c == '\\') text += "\\\\";
        else if (c == '"') text += "\\\"";
        else if (c == '<') text += "\\x3C";
        else text += c;
    }
    return text;
}
