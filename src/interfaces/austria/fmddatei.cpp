#include "interfaces/austria/fmddatei.h"

#include <algorithm>
#include <cstdio>

#include "base/datumformat.h"
#include "base/pfade.h"

bool IstFmdSchulNummer(std::string_view schulNummer)
{
    return schulNummer.size() == 6 &&
           std::all_of(schulNummer.begin(), schulNummer.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string FmdJahrMonat(int jahr, int monat)
{
    return std::to_string(jahr - (jahr < 2000 ? 1990 : 2000)) + DigitChar(monat);
}

std::string FmdDateiName(int jahr, int monat, std::string_view schulNummer)
{
    if (!IstFmdSchulNummer(schulNummer)) return {};
    return FmdJahrMonat(jahr, monat) + std::string(schulNummer) + ".FMD";
}

std::string FmdMuster(int jahr, int monat) { return FmdJahrMonat(jahr, monat) + "??????.FMD"; }

std::filesystem::path FmdOrdner(std::string_view gespeichert)
{
    if (gespeichert.empty()) return {};
    return GespeicherterPfad(gespeichert, KonfigOrdner());
}

std::string FmdKopf(std::string_view schulNummer, int jahr, int monat)
{
    std::string nummer(schulNummer);
    if (nummer.size() < 6) nummer.insert(0, 6 - nummer.size(), '0');
    char rest[32];
    std::snprintf(rest, sizeof rest, " %04d %2d", jahr, monat);
    return "00 " + nummer + rest;
}

std::string FmdLehrerZeile(std::string_view vnr, int woche, int anzVertr, int anzOrd, std::string_view tage, int vbflz)
{
    std::string zeile = "L0 " + std::string(vnr);
    if (vnr.size() < 11) zeile.append(11 - vnr.size(), ' ');
    char zahlen[48];
    std::snprintf(zahlen, sizeof zahlen, " %02d %02d %05d ", woche, anzVertr, anzOrd);
    zeile += zahlen;
    if (tage.size() < 7) zeile.append(7 - tage.size(), ' ');
    zeile += tage;
    std::snprintf(zahlen, sizeof zahlen, " %02d", vbflz);
    return zeile + zahlen;
}

int FmdZahl(std::string_view zeile, std::size_t von, std::size_t bis)
{
    if (von >= zeile.size()) return 0;
    std::string_view feld = zeile.substr(von, bis - von + 1);
    std::size_t i = 0;
    while (i < feld.size() && (feld[i] == ' ' || feld[i] == '\t')) ++i;
    bool negativ = false;
    if (i < feld.size() && (feld[i] == '-' || feld[i] == '+')) negativ = feld[i++] == '-';
    long wert = 0;
    for (; i < feld.size() && feld[i] >= '0' && feld[i] <= '9' && wert < 100000000; ++i) wert = wert * 10 + (feld[i] - '0');
    return static_cast<int>(negativ ? -wert : wert);
}
