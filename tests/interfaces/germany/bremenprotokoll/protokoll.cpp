// The calls as lines of "<workbook>.log": "open <school> <month>", one
// "day" line per record with its fifteen numbers, "close". School number
// "tagfehler" fails the third day, "schliessfehler" the close.

#include <cstdio>
#include <string>

#include "excel/common/excelexporte.h"

namespace {

struct SProtokoll {
    std::string datei;
    std::string schule;
    int tage = 0;
    std::string fehler;
};

SProtokoll& Protokoll()
{
    static SProtokoll protokoll;
    return protokoll;
}

void Zeile(const std::string& text)
{
    if (std::FILE* f = std::fopen(Protokoll().datei.c_str(), "a")) {
        std::fputs((text + "\n").c_str(), f);
        std::fclose(f);
    }
}

}  // namespace

extern "C" {

int OpenExcelFile(const char* text, int monat, const char* pfad)
{
    SProtokoll& p = Protokoll();
    p = SProtokoll{std::string(pfad) + ".log", text, 0, {}};
    Zeile("open " + p.schule + " " + std::to_string(monat));
    return 0;
}

#ifndef BREMEN_OHNE_TAG
int WriteDayData(const SExcelTag* tag)
{
    SProtokoll& p = Protokoll();
    if (p.schule == "tagfehler" && ++p.tage == 3) {
        p.fehler = "Zelle B11 nicht geschrieben";
        return kExcelFehlerZelle;
    }
    std::string zeile = "day " + std::to_string(tag->nTag) + " " + std::to_string(tag->nMonat) + " " +
                        std::to_string(tag->nJahr) + " " + std::to_string(tag->nWochentag);
    for (const std::int32_t anzahl : tag->nAnzahl) zeile += " " + std::to_string(anzahl);
    Zeile(zeile);
    return 0;
}
#endif

int CloseExcelFile()
{
    SProtokoll& p = Protokoll();
    Zeile("close");
    if (p.schule == "schliessfehler") {
        p.fehler = "Mappe nicht gespeichert";
        return kExcelFehlerSpeichern;
    }
    return 0;
}

int DllGetVersion() { return kExcelVersion; }

const char* GetExcelErrorText() { return Protokoll().fehler.c_str(); }

}  // extern "C"
