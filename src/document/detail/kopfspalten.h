#pragma once
// The columns (0-based) and widths of the header records "AA01" to "AA27",
// shared by their reader and their writer.

#include <array>
#include <string_view>

namespace kopf {

// "AA01": file and program.
inline constexpr int kBreiteAA01 = 419;
inline constexpr std::string_view kKennungAA01 = "AA01 kv-Horix";
inline constexpr int kProgrammJahr = 17;         // 4: the program's year
inline constexpr std::string_view kProgrammJahrText = "2007";
inline constexpr int kProgrammVersion = 22;      // 1: the minor version, not read
inline constexpr std::string_view kProgrammVersionText = "0";
inline constexpr int kLightModus = 23;           // flag: the program's Light mode
inline constexpr int kDruckNummer = 25;          // 3
inline constexpr int kDruckNummerMax = 999;     // the largest version the columns hold
inline constexpr int kMinutenDaten = 28;         // flag
inline constexpr int kVtrUpdate = 29;            // flag
inline constexpr int kKopfVersion = 30;          // 2
inline constexpr int kKommaAA01 = 39;            // the first comma
inline constexpr int kFelderAA01 = 38;           // the reader takes the fields from here
inline constexpr int kDateiVersionMin = 99;
inline constexpr int kDateiVersionMax = 2100;

// "AA02": school year and time grid base.
inline constexpr int kBreiteAA02 = 60;
inline constexpr int kBeginn = 5;                // 8: yyyymmdd
inline constexpr int kStern1 = 13;               // '*': leave out school-year step 1
inline constexpr int kEnde = 14;                 // 8
inline constexpr int kWochenTypen = 23;          // 2
inline constexpr int kTage = 25;                 // 2
inline constexpr int kPerioden = 27;             // 3
inline constexpr int kNachmittag = 30;           // 3
inline constexpr int kMittagKlassen = 33;        // 3
inline constexpr int kErsteNummer = 37;          // 1
inline constexpr int kMittagVon = 39;            // 3
inline constexpr int kMittagBis = 42;            // 3
inline constexpr int kPausenEinstellung = 46;    // 3
inline constexpr int kStern2 = 49;               // '*': the header flag (written into every file)
inline constexpr int kTagesZeiten = 50;          // flag
inline constexpr int kKopfSchalter = 51;         // flag
inline constexpr int kWochentag = 52;            // a digit 1-9

// "AA03": footer.
inline constexpr int kBreiteAA03 = 385;
inline constexpr int kKommaAA03 = 5;
// "AA03" of older programs and "AA04" to "AA07": a text from column 4.
inline constexpr int kTextSpalte = 4;
inline constexpr int kTextZeichen = 150;

// "AA08": optimisation.
inline constexpr int kBreiteAA08 = 69;
inline constexpr int kStrategie = 4;             // 1: "A" .. "D"
inline constexpr int kProzent = 5;               // 3
inline constexpr int kBedingtFixieren = 8;       // digit
inline constexpr int kNurFreieTage = 9;          // digit
inline constexpr int kRaumKapazitaet = 10;       // digit
inline constexpr int kSchritte = 11;             // 2
inline constexpr int kPlaene = 13;               // 2
inline constexpr int kMaxLetzteVormittag = 15;   // 2
inline constexpr int kGrenzstunde = 17;          // 2
inline constexpr int kErhoehung = 19;            // 2
inline constexpr int kLehrerZuordnung = 21;      // flags 21 .. 25
inline constexpr int kKeinFachfremderTausch = 22;
inline constexpr int kTauschGleichstuendig = 23;
inline constexpr int kTauschJahrgang = 24;
inline constexpr int kDialogSchalter = 25;
inline constexpr int kGewichte = 31;             // 38 digits

// Day records "AA11" to "AA17" (10 + day).
inline constexpr int kTagSatz = 10;
inline constexpr int kBreiteTag = 179;
inline constexpr int kTagZiffer = 3;             // the day: last digit of the number
inline constexpr int kVmErste = 5;               // 2 each
inline constexpr int kVmLetzte = 7;
inline constexpr int kNmErste = 10;
inline constexpr int kNmLetzte = 12;
inline constexpr int kEingErste = 15;
inline constexpr int kEingLetzte = 17;
inline constexpr int kPausenText = 29;
inline constexpr int kPausenTextLesen = 200;     // characters the reader takes
inline constexpr int kPausenGruppen = 50;        // marks of three characters a day holds

// "AA20": a kept old-format header line from column 4.
inline constexpr int kAltKopfSatz = 20;

// Day-time records "AA21" to "AA27" (20 + day).
inline constexpr int kZeitSatz = 20;
inline constexpr int kBreiteZeit = 416;
inline constexpr std::array<int, 4> kZeitSpalten{5, 10, 16, 21};  // 4 each: hours and two minute places
inline constexpr int kZeitBreite = 4;
inline constexpr int kKommaZeit = 36;            // the comma before the period times
inline constexpr int kFelderZeit = 35;           // the reader takes the fields from here
inline constexpr int kMaxZeitFelder = 50;

// Shown when the header cannot carry the data: line 1 and the line of the
// limit.
inline constexpr int kMeldungGrenze = 10961;
inline constexpr int kGrenzeTage = 2;
inline constexpr int kGrenzePausen = 3;
inline constexpr int kGrenzeText = 4;

}  // namespace kopf
