// The font's "Ft" record of the data file and its "Fr" record inside
// timetable formats.

#include <algorithm>
#include <array>
#include <string>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "base/land.h"
#include "base/schrift.h"
#include "base/zeichenmittel.h"

namespace {

constexpr int kFtBreite = 364;
constexpr int kFtFelderAb = 10;    // field 0 of the "Ft" line starts here
constexpr int kFtErstesKomma = 14;
constexpr int kFrBreite = 365;
constexpr int kFrFelderAb = 14;
constexpr int kFrErstesKomma = 15;

// The line blank-padded so that every fixed column can be read.
std::string Aufgefuellt(std::string_view line, std::size_t breite)
{
    std::string satz(line);
    if (satz.size() < breite) satz.resize(breite, ' ');
    return satz;
}

// The comma fields counted from column `ab` (field 0 starts there).
std::string FeldAb(std::string_view line, int ab, int n)
{
    if (line.size() <= static_cast<std::size_t>(ab)) return {};
    return GetFeld(line.substr(static_cast<std::size_t>(ab)), n);
}

void PutZahl(CAsciZeilen& zeilen, int zeile, int spalte, int breite, int wert, int flags)
{
    zeilen.PruefeZahl(zeile, wert, breite);
    std::string feld(static_cast<std::size_t>(breite), ' ');
    PutFixedNumber(feld.data(), wert, breite, flags);
    zeilen.PutText(zeile, feld, spalte);
}

}  // namespace

void CSchrift::WriteRecord(CAsciZeilen& zeilen) const
{
    const int zeile = zeilen.AddLine("Ft", kFtBreite);
    PutZahl(zeilen, zeile, 2, 4, m_nGroesse, kFixLinks | kFixLeerBeiNull);
    PutZahl(zeilen, zeile, 6, 4, m_nGewicht, kFixLinks | kFixLeerBeiNull);
    PutZahl(zeilen, zeile, 11, 3, m_nCharset, kFixLinks | kFixLeerBeiNull);
    int spalte = zeilen.PutFeld(zeile, kFtErstesKomma, kPutLeer);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, m_sFaceName);
    for (int i = 0; i < 3; ++i) spalte = zeilen.PutFeld(zeile, spalte, kPutLeer);
    std::string buchstaben;
    WriteStyleLetters(buchstaben);
    zeilen.PutFeld(zeile, spalte, kPutText, buchstaben);
}

void CSchrift::ReadRecord(std::string_view line)
{
    const std::string satz = Aufgefuellt(line, kFtErstesKomma + 1);
    ParseFixedShort(satz.data() + 2, 4, m_nGroesse, 30, 1000, 90);
    ParseFixedShort(satz.data() + 6, 4, m_nGewicht, 100, 2000, 400);
    // Older records have no charset: their first comma stands earlier.
    const std::size_t komma = satz.find(',', kFtFelderAb);
    if (komma == std::string::npos || komma >= static_cast<std::size_t>(kFtErstesKomma)) {
        ParseFixedByte(satz.data() + 11, 3, m_nCharset, 0, 255, 0);
    }
    m_sFaceName = FeldAb(line, kFtFelderAb, 1);
    if (IsComplexScriptCountry() != 0 && m_sFaceName == "Arial") m_sFaceName = "MS Sans Serif";
    ReadStyleLetters(FeldAb(line, kFtFelderAb, 5));
}

void CSchrift::WriteFormatRecord(CAsciZeilen& zeilen, char buchstabe, int prozent, int nummer,
                                 const CRect* rechteck, std::string_view text1, std::string_view text2,
                                 std::string_view text3) const
{
    const int zeile = zeilen.AddLine("Fr", kFrBreite);
    if (static_cast<unsigned char>(buchstabe) > ' ') zeilen.PutText(zeile, std::string(1, buchstabe), 2);
    zeilen.PruefeZahl(zeile, prozent, 4);
    std::string prozentFeld(4, ' ');
    PutFixedDigits(prozentFeld.data(), prozent, 4);  // written also when 0
    zeilen.PutText(zeile, prozentFeld, 3);
    PutZahl(zeilen, zeile, 7, 4, m_nGewicht, kFixLinks | kFixLeerBeiNull);
    PutZahl(zeilen, zeile, 11, 3, nummer, kFixLinks | kFixLeerBeiNull);
    int spalte = zeilen.PutFeld(zeile, kFrErstesKomma, kPutLeer);
    if (rechteck != nullptr && *rechteck != CRect{}) {
        const std::string feld = std::to_string(rechteck->left) + "/" + std::to_string(rechteck->top) + "/" +
                                 std::to_string(rechteck->right) + "/" + std::to_string(rechteck->bottom);
        spalte = zeilen.PutFeld(zeile, spalte, kPutText, feld);
    } else {
        spalte = zeilen.PutFeld(zeile, spalte, kPutLeer);
    }
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, text1);
    spalte = zeilen.PutFeld(zeile, spalte, kPutLeer);
    spalte = zeilen.PutFeld(zeile, spalte, kPutLeer);
    std::string stil;
    WriteStyleLetters(stil);
    stil += text2;
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, stil);
    zeilen.PutFeld(zeile, spalte, kPutText, text3);
}

void CSchrift::ReadFormatRecord(std::string_view line, std::string& text1, int& prozent, int* nummer,
                                CRect* rechteck)
{
    const std::string satz = Aufgefuellt(line, kFrFelderAb);
    ParseFixedIntRange(satz.data() + 3, 4, prozent, 20, 1000, 100);
    ParseFixedShort(satz.data() + 7, 4, m_nGewicht, 100, 2000, 400);
    if (nummer != nullptr) ParseFixedIntRange(satz.data() + 11, 3, *nummer, 1, 100, 1);
    if (rechteck != nullptr) {
        std::array<int, 4> werte{};
        ParseSlashInts(FeldAb(line, kFrFelderAb, 1), werte);
        *rechteck = {werte[0], werte[1], werte[2], werte[3]};
    }
    ReadStyleLetters(FeldAb(line, kFrFelderAb, 5));
    text1 = FeldAb(line, kFrFelderAb, 2);
}
