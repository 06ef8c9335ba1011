#include "publishing/autoinfo_regeln.h"

#include <charconv>
#include <cstdio>

#include "base/happ.h"

namespace {

using Feld = CInfoAusgabe::EAutoInfoFeld;

bool AutoInfoNurZiffern(std::string_view text)
{
    if (text.empty() || text.size() > 4) return false;
    for (const char zeichen : text) {
        if (zeichen < '0' || zeichen > '9') return false;
    }
    return true;
}

int AutoInfoZahl(std::string_view ziffern)
{
    int wert = 0;
    for (const char zeichen : ziffern) wert = wert * 10 + (zeichen - '0');
    return wert;
}

}  // namespace

int AutoInfoMinute(std::time_t zeit)
{
    std::tm teile{};
    if (localtime_r(&zeit, &teile) == nullptr) return -1;
    return teile.tm_hour * 60 + teile.tm_min;
}

int AutoInfoNaechsteFaelligkeit(int minute, int intervall)
{
    if (intervall < kAutoInfoTagMinuten) return (minute + intervall) % kAutoInfoTagMinuten;
    return minute + intervall;
}

bool AutoInfoBrauchtUhr(const CInfoAusgabe::CAutoInfoBlock& block)
{
    return block[Feld::kZurZeit] != 0 || block[Feld::kImIntervall] != 0;
}

void AutoInfoFaelligkeitSetzen(CInfoAusgabe::CAutoInfoBlock& block, int minute)
{
    const int intervall = block[Feld::kIntervall];
    if (block[Feld::kImIntervall] != 0 && intervall > 0 && block[Feld::kFaellig] < minute) {
        block[Feld::kFaellig] = AutoInfoNaechsteFaelligkeit(minute, intervall);
    }
}

bool AutoInfoBlockFaellig(CInfoAusgabe::CAutoInfoBlock& block, int ereignis, int minute)
{
    switch (ereignis) {
    case kAutoInfoGespeichert:
        return block[Feld::kBeimSpeichern] != 0;
    case kAutoInfoSchliessen:
        return block[Feld::kBeimSchliessen] != 0;
    case kAutoInfoUhr:
        break;
    default:
        return false;
    }
    bool faellig = false;
    const int zeit = block[Feld::kZeit];
    if (block[Feld::kZurZeit] != 0 && minute >= 0 && minute == zeit) {
        if (block[Feld::kZuletzt] != zeit) {
            block[Feld::kZuletzt] = zeit;
            faellig = true;
        }
    } else {
        block[Feld::kZuletzt] = -1;
    }
    const int intervall = block[Feld::kIntervall];
    if (block[Feld::kImIntervall] != 0 && intervall > 0 && minute >= 0 && minute == block[Feld::kFaellig]) {
        block[Feld::kFaellig] = AutoInfoNaechsteFaelligkeit(minute, intervall);
        faellig = true;
    }
    return faellig;
}

int AutoInfoZahlLesen(const CHApp& app, std::string_view abschnitt, std::string_view schluessel, int vorgabe)
{
    const std::string text = app.GetSettingString(abschnitt, schluessel, "", 1);
    std::string_view rest(text);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    int wert = 0;
    const auto [ende, fehler] = std::from_chars(rest.data(), rest.data() + rest.size(), wert);
    return fehler == std::errc() && ende != rest.data() ? wert : vorgabe;
}

std::string_view AutoInfoFrage(int art)
{
    return art == kAutoInfoStatisch ? "Statische HTML-Ausgabe erzeugen ?" : "Monitor HTML-Ausgabe erzeugen ?";
}

std::string AutoInfoZeitText(int minuten)
{
    if (minuten < 0) return {};
    char text[32] = {};
    std::snprintf(text, sizeof text, "%d:%02d", minuten / 60, minuten % 60);
    return text;
}

std::optional<int> AutoInfoZeitLesen(std::string_view text)
{
    if (text.empty()) return -1;
    const std::size_t trenner = text.find(':');
    if (trenner == std::string_view::npos) return std::nullopt;
    const std::string_view stunden = text.substr(0, trenner);
    const std::string_view minuten = text.substr(trenner + 1);
    if (!AutoInfoNurZiffern(stunden) || !AutoInfoNurZiffern(minuten)) return std::nullopt;
    const int h = AutoInfoZahl(stunden);
    const int m = AutoInfoZahl(minuten);
    if (h >= 24 || m >= 60) return std::nullopt;
    return h * 60 + m;
}
