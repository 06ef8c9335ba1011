#pragma once
// The columns and field numbers of the lesson records of the data file,
// shared by their reader (unt_lesen.cpp) and their writer
// (unt_schreiben.cpp). Columns count from 0 over the whole line (the tag is
// columns 0-1); fields are counted by GetFeld from the column given.

#include <cstddef>
#include <cstdint>

namespace untsatz {

// "0U" and the element lists: the first comma stands at column 2.
inline constexpr std::size_t kKopfFelderAb = 2;
enum KopfFeld : int {
    kKopfNummer = 1,
    kKopfGruppe,
    kKopfGruppen,
    kKopfText1,
    kKopfBeschreibung,
    kKopfWert,
    kKopfVordergrund,
    kKopfHintergrund,
    kKopfVon,
    kKopfBis,
    kKopfText2,
    kKopfText3,
    kKopfFlags,
    kKopfCodes,
    kKopfFeld15,
    kKopfBloecke = 19,
};
inline constexpr char kGruppenTrenner = '~';
// Equal colours read as black on white.
inline constexpr std::uint32_t kSchwarz = 0;
inline constexpr std::uint32_t kWeiss = 0xFFFFFF;

// "UN".
inline constexpr std::size_t kUNLaenge = 38;
inline constexpr int kUNStunden = 2;
inline constexpr int kUNDoppelMin = 4;
inline constexpr int kUNDoppelMax = 6;
inline constexpr int kUNBlock = 8;
inline constexpr int kUNRaumStunden = 10;
inline constexpr int kUNPrioritaet = 12;
inline constexpr int kUNFolgeKla = 13;
inline constexpr int kUNFolgeLe = 14;
inline constexpr int kUNKollision = 15;
inline constexpr int kUNCode = 16;
inline constexpr int kUNNummernFeld = 17;
inline constexpr int kUNStunden250 = 21;
inline constexpr int kUNMinuten = 27;
inline constexpr int kUNMinutenBreite = 5;
inline constexpr int kUNMinutenGesamt = 32;
inline constexpr int kUNMinutenGesamtBreite = 6;
inline constexpr int kStundenAlt = 99;          // columns 2-3
inline constexpr int kStundenNeu = 250;         // columns 21-23
inline constexpr int kVersionStunden250 = 5;    // header layout number from which columns 21-23 count
inline constexpr int kMaxNummernFeld = 9999;

// Element lists: pairs of fields from field 2 on.
inline constexpr int kErstesPaarFeld = 2;
inline constexpr int kMaxPaare = 250;

// "Uz".
inline constexpr std::size_t kUzLaenge = 24;
inline constexpr int kUzLe = 2;
inline constexpr int kUzKlaVon = 4;
inline constexpr int kUzKlaBis = 6;
inline constexpr int kUzFa = 8;
inline constexpr int kUzRaum = 10;
inline constexpr int kUzCode = 12;
inline constexpr int kUzSchueler1 = 13;
inline constexpr int kUzSchueler2 = 18;
inline constexpr int kUzZeile = 22;
inline constexpr int kUzKomma = 23;
inline constexpr std::size_t kUzFelderAb = 17;
enum UzFeld : int { kUzText1 = 1, kUzWert, kUzLeer3, kUzText2, kUzTeile, kUzFlags, kUzLeer7, kUzKlassen };
inline constexpr int kUzZweistellig = 99;  // the last class position columns 4-7 hold
inline constexpr int kUzGrenze = 250;  // a line with a position from here on is not written
inline constexpr int kMaxSchueler = 999;

// "UZ" and "UT".
inline constexpr std::size_t kUZLaenge = 6;
inline constexpr int kUZFix = 2;
inline constexpr int kUZMarke = 3;
inline constexpr int kUZKomma = 5;
inline constexpr std::size_t kUZFelderAb = 4;
enum UZFeld : int { kUZZeit = 1, kUZLeer2, kUZRaeume };
// "UT" field 1: day digit, '-', start hhmm, '-', length hhmm.
inline constexpr int kUTZeitLaenge = 11;
inline constexpr int kUTBeginn = 2;
inline constexpr int kUTLaenge = 7;
// Minute placements count five-minute steps from 3:00.
inline constexpr int kMinutenProSchritt = 5;
inline constexpr int kErsteMinute = 3 * 60;
inline constexpr int MinutenZuSchritten(int minuten) { return (minuten - kErsteMinute) / kMinutenProSchritt; }
inline constexpr int SchritteZuMinuten(int schritte) { return kErsteMinute + schritte * kMinutenProSchritt; }

// "US".
inline constexpr std::size_t kUSLaenge = 24;
inline constexpr int kUSMinimum = 2;
inline constexpr int kUSMaximum = 6;
inline constexpr int kUSKommas = 21;
inline constexpr std::size_t kUSFelderAb = 20;
inline constexpr int kUSErsterStudent = 3;
inline constexpr int kUSLetzterStudent = 99;
inline constexpr int kUSJeSatz = 4;

}  // namespace untsatz
