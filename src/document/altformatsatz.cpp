// The record pieces of the old data file.

#include "document/altformatsatz.h"

#include "document/altformatschreiben.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstddef>
#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "base/datum.h"
#include "base/zeitwunscharray.h"
#include "model/element.h"
#include "model/schule.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"

namespace altsatz {

// The old-format export of the school in progress.
CAltSchreibStand& AltStand() { return TheSchule().Teil<CAltSchreibStand>(); }

int StartAltRecord(CAsciZeilen& zeilen, std::string_view typ)
{
    const int zeile = zeilen.AddLine(std::string(kAltBreite, ' '), kAltBreite);
    zeilen.PutText(zeile, typ, 0);
    return zeile;
}

void EmitAltRecord(CAsciZeilen& zeilen, int zeile)
{
    std::vector<std::string>& liste = zeilen.Zeilen();
    const std::string& text = liste[static_cast<std::size_t>(zeile)];
    const bool leer = text.size() <= 2 || text.find_first_not_of(' ', 2) == std::string::npos;
    if (leer && zeile == static_cast<int>(liste.size()) - 1) liste.pop_back();
}

// T(n): the text's first n characters at the column.
void AltTextToRecord(CAsciZeilen& zeilen, int zeile, std::string_view text, int spalte, int breite)
{
    std::string teil(text.substr(0, std::min(text.size(), static_cast<std::size_t>(breite))));
    // Never past the record's end, nor into the next field.
    if (teil.empty()) return;
    zeilen.PutText(zeile, teil, spalte);
    std::string& satz = zeilen.Zeilen()[static_cast<std::size_t>(zeile)];
    if (satz.size() > static_cast<std::size_t>(kAltBreite)) satz.resize(kAltBreite);
}

// The last n decimal digits of a non-negative number.
std::string AltZiffern(int zahl, int breite)
{
    std::string text = std::to_string(std::max(zahl, 0));
    if (text.size() > static_cast<std::size_t>(breite)) text.erase(0, text.size() - static_cast<std::size_t>(breite));
    return text;
}

// NL(n): left-aligned, blank for 0.
void AltZahlLinks(CAsciZeilen& zeilen, int zeile, int zahl, int spalte, int breite)
{
    if (zahl != 0) zeilen.PutText(zeile, AltZiffern(zahl, breite), spalte);
}

// NZ(n): leading zeros, blank for 0.
void AltZahlNullen(CAsciZeilen& zeilen, int zeile, int zahl, int spalte, int breite)
{
    if (zahl == 0) return;
    const std::string text = AltZiffern(zahl, breite);
    zeilen.PutText(zeile, std::string(static_cast<std::size_t>(breite) - text.size(), '0') + text, spalte);
}

// D4: mmdd; blank without a date.
void AltDatum4(CAsciZeilen& zeilen, int zeile, const CDatum& datum, int spalte)
{
    const int ymd = datum.GetYmd();
    if (ymd > 0) zeilen.PutText(zeile, AltZiffern(ymd % 10000 + 10000, 5).substr(1), spalte);
}

// Up to 5 characters of a short name.
std::string AltShortName(const CElement* element)
{
    return element == nullptr ? std::string() : element->m_strName.substr(0, 5);
}

// The first five flag letters at columns 2-6.
void AltFlagLetters(const CElement& element, CAsciZeilen& zeilen, int zeile, int spalte)
{
    std::string flags;
    element.WriteFlagLetters(flags);
    AltTextToRecord(zeilen, zeile, flags, spalte, 5);
}

// "TX" with the text's first 28 characters; nothing for an empty text.
void WriteAltText(CAsciZeilen& zeilen, std::string_view text)
{
    if (text.empty()) return;
    const int zeile = StartAltRecord(zeilen, "TX");
    AltTextToRecord(zeilen, zeile, text, 2, 28);
}

// "Z1" range groups: runs of one day with the same value, three groups a
// record. A corridor's values are counts: value + 3, from 10 on a letter.
void WriteAltZeitwuensche(CAsciZeilen& zeilen, const CZeitwunschArray& werte, bool gang)
{
    if (!werte.HasValues()) return;
    const CZeitraster& raster = TheZeitraster();
    int zeile = -1;
    int gruppe = 0;
    const auto gruppeSchreiben = [&](int tag, int von, int bis, int wert) {
        if (zeile < 0 || gruppe == 3) {
            zeile = StartAltRecord(zeilen, "Z1");
            gruppe = 0;
        }
        const int spalte = 2 + 9 * gruppe++;
        const int v = gang ? wert + 3 : wert;
        const char zeichen = static_cast<char>(v < 10 ? '0' + v : 'A' + (v - 10));
        zeilen.PutText(zeile, std::string{'1', zeichen, static_cast<char>('0' + tag % 10)}, spalte);
        AltZahlNullen(zeilen, zeile, von, spalte + 3, 2);
        zeilen.PutText(zeile, std::string{'-', static_cast<char>('0' + tag % 10)}, spalte + 5);
        AltZahlNullen(zeilen, zeile, bis, spalte + 7, 2);
    };
    int lauf = 0;  // the run's first slot, 0 without one
    for (int stunde = 1; stunde <= raster.GetStunden(); ++stunde) {
        const CZrStunde* slot = raster.GetStunde(stunde);
        const int wert = werte.Get(stunde);
        const CZrStunde* start = lauf > 0 ? raster.GetStunde(lauf) : nullptr;
        if (start != nullptr && (wert != werte.Get(lauf) || slot->m_nTag != start->m_nTag)) {
            gruppeSchreiben(start->m_nTag, start->m_nPeriode, raster.GetStunde(stunde - 1)->m_nPeriode, werte.Get(lauf));
            lauf = 0;
        }
        if (lauf == 0 && wert != 0) lauf = stunde;
    }
    if (lauf > 0) {
        const CZrStunde* start = raster.GetStunde(lauf);
        gruppeSchreiben(start->m_nTag, start->m_nPeriode, raster.GetStunde(raster.GetStunden())->m_nPeriode,
                        werte.Get(lauf));
    }
}

void AltZeichen(CAsciZeilen& zeilen, int zeile, char zeichen, int spalte)
{
    if (static_cast<unsigned char>(zeichen) > ' ') zeilen.PutText(zeile, std::string(1, zeichen), spalte);
}

namespace {

// The 16-colour palette of the old program, as stored colours (red in the
// low byte).
constexpr std::uint32_t AltRgb(std::uint32_t rot, std::uint32_t gruen, std::uint32_t blau)
{
    return rot | (gruen << 8) | (blau << 16);
}
constexpr std::array<std::uint32_t, 16> kAltPalette{
    AltRgb(0, 0, 0),       AltRgb(0, 0, 192),     AltRgb(0, 128, 0),     AltRgb(0, 128, 128),
    AltRgb(192, 0, 0),     AltRgb(192, 0, 192),   AltRgb(192, 192, 0),   AltRgb(224, 224, 224),
    AltRgb(192, 192, 192), AltRgb(0, 0, 255),     AltRgb(0, 255, 0),     AltRgb(0, 255, 255),
    AltRgb(255, 0, 0),     AltRgb(255, 0, 255),   AltRgb(255, 255, 0),   AltRgb(255, 255, 255),
};

// The codes and their (foreground, background) palette entries.
struct CAltFarbPaar {
    char code;
    std::uint8_t vorne;
    std::uint8_t hinten;
};
constexpr std::array<CAltFarbPaar, 22> kAltFarbPaare{{
    {'0', 15, 0}, {'1', 15, 4}, {'2', 0, 2},  {'3', 0, 14}, {'4', 15, 1}, {'5', 0, 9},  {'6', 15, 5}, {'7', 0, 15},
    {'9', 4, 0},  {'A', 4, 2},  {'B', 4, 14}, {'C', 4, 1},  {'D', 4, 9},  {'E', 4, 5},  {'F', 4, 15}, {'G', 2, 0},
    {'H', 2, 4},  {'I', 2, 14}, {'J', 2, 1},  {'K', 2, 9},  {'L', 2, 5},  {'M', 2, 15},
}};

}  // namespace

char AltFarbCode(bool eigene, std::uint32_t vordergrund, std::uint32_t hintergrund)
{
    if (!eigene) return ' ';
    for (const CAltFarbPaar& paar : kAltFarbPaare) {
        if (kAltPalette[paar.vorne] == vordergrund && kAltPalette[paar.hinten] == hintergrund) return paar.code;
    }
    return ' ';
}

bool AltFarbeAusCode(char code, std::uint32_t& vordergrund, std::uint32_t& hintergrund)
{
    for (const CAltFarbPaar& paar : kAltFarbPaare) {
        if (paar.code != code) continue;
        vordergrund = kAltPalette[paar.vorne];
        hintergrund = kAltPalette[paar.hinten];
        return true;
    }
    return false;
}

void AltFaktorText(const CElement& element, CAsciZeilen& zeilen, int zeile)
{
    std::string text = GetFaktorText(&element);
    const std::size_t ende = text.find_last_not_of(' ');
    text.resize(ende == std::string::npos ? 0 : ende + 1);
    if (text.empty()) return;
    if (text.size() > 4) text.resize(5);
    // Numbers stand right-aligned, ending in column 29.
    const int spalte = text.front() < 'B' ? kAltBreite - static_cast<int>(text.size()) : kAltBreite - 5;
    zeilen.PutText(zeile, text, spalte);
}

void AltWertText(std::string_view text, CAsciZeilen& zeilen, int zeile, int spalte)
{
    std::string wert(text.substr(0, std::min<std::size_t>(text.size(), 5)));
    while (!wert.empty() && wert.back() == ' ') wert.pop_back();
    while (!wert.empty() && wert.front() == ' ') wert.erase(0, 1);
    if (wert.empty()) return;
    const bool vorzeichen = wert.front() < '0' || wert.front() > '9';
    const std::size_t fehlt = 5 - wert.size();
    wert.insert(vorzeichen ? 1 : 0, fehlt, '0');
    zeilen.PutText(zeile, wert, spalte);
}

void WriteAltBeschreibung(char art, const CElement* beschreibung, CAsciZeilen& zeilen)
{
    CAltSchreibStand& stand = AltStand();
    const auto index = static_cast<std::size_t>(static_cast<unsigned char>(art) & 0x7F);
    const std::string name = beschreibung != nullptr ? beschreibung->m_strName : std::string();
    if (stand.m_aBeschreibung[index] == name) return;
    stand.m_aBeschreibung[index] = name;
    const int zeile = StartAltRecord(zeilen, std::string{art, '0', '='});
    if (beschreibung != nullptr) {
        AltTextToRecord(zeilen, zeile, beschreibung->m_strName, 3, 4);
        AltTextToRecord(zeilen, zeile, beschreibung->m_strLangname, 7, 18);
    }
}

}  // namespace altsatz

void BeginAltExport() { altsatz::AltStand() = altsatz::CAltSchreibStand(); }
