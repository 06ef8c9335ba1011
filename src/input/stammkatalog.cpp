// The column catalogue's tables and the operations over them.

#include "input/stammkatalog.h"

#include <algorithm>
#include <array>

#include "base/progmodus.h"
#include "grid/spaltengridbasis.h"
#include "input/spalteninfo.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/minutenstundenplan.h"
#include "model/vtreinstellungen.h"

namespace {

using stammangebot::kBezahlt;
using stammangebot::kFremd;
using stammangebot::kGruppen;
using stammangebot::kKeineMinuten;
using stammangebot::kKeinLight;
using stammangebot::kNurMinuten;

constexpr std::uint8_t kKatNL = kKeinLight;
constexpr std::uint8_t kKatNM = kKeineMinuten;
constexpr std::uint8_t kKatNML = kKeineMinuten | kKeinLight;
constexpr std::uint8_t kKatMO = kNurMinuten | kKeinLight;
constexpr std::uint8_t kKatFR = kFremd | kKeinLight;
constexpr std::uint16_t kKatT = kZelleText;
constexpr std::uint16_t kKatZ = kZelleZahl;
constexpr std::uint16_t kKatH = kZelleHaken;
constexpr std::uint16_t kKatW = kZelleWert;
constexpr StammAnfaenger kKatJa = StammAnfaenger::Ja;
constexpr StammAnfaenger kKatVoll = StammAnfaenger::OhneLight;
constexpr StammAnfaenger kKatNein = StammAnfaenger::Nein;

constexpr CStammSpalte KatS(int nr, int zeile, int id, std::uint16_t zelle, std::uint8_t angebot = 0,
                            StammAnfaenger anfaenger = kKatNein, bool grau = false)
{
    return {-(nr * 100 + zeile), id, zelle, grau, angebot, anfaenger};
}
constexpr CStammSpalte KatGrau(int nr, int zeile, int id, std::uint16_t zelle, std::uint8_t angebot)
{
    return KatS(nr, zeile, id, zelle, angebot, kKatNein, true);
}

constexpr std::array kKatKla{
    KatS(1001, 2, 12001, kKatT, 0, kKatJa),          // 1 Name
    KatS(1002, 2, 12018, kKatT, 0, kKatJa),          // 2 Langname
    KatS(1054, 2, 12100, kKatT, 0, kKatJa),          // 3 Raum
    KatS(1003, 2, 12009, kKatT),                     // 4 Text
    KatS(1009, 2, 12016, kKatT, kKatNL),             // 5 Beschr.
    KatS(1016, 2, 12164, kKatH, kKatNL),             // 6 Markiert
    KatS(1005, 2, 12011, kKatH),                     // 7 Fix
    KatS(1006, 2, 12010, kKatH),                     // 8 Ignore
    KatS(1007, 2, 12012, kKatH, kKatNL),             // 9 N.Druck.
    KatS(1010, 2, 12816, kKatT, kKatNL),             // 10 Statistik
    KatS(11208, 2, 12037, kKatT, kKatNL),            // 11 St.Tafel
    KatS(11210, 2, 12808, kKatT, kKatNL),            // 12 Abt.
    KatS(11206, 4, 12101, kKatZ, kKatNL),            // 13 Weibl.
    KatS(11206, 6, 12040, kKatZ, kKatNL),            // 14 Männl.
    KatGrau(11206, 2, 12696, kKatZ, kKatNL),         // 15 Studenten
    KatS(11207, 2, 12036, kKatT, kKatNL),            // 16 Stufe
    KatS(11209, 2, 12039, kKatT, kKatNL),            // 17 Vorj.Name
    KatS(11211, 2, 12806, kKatT, kKatNL),            // 18 Von
    KatS(11212, 2, 12807, kKatT, kKatNL),            // 19 Bis
    KatS(11203, 2, 12033, kKatZ, kKatNM, kKatVoll),  // 20 Hauptf./Tag
    KatS(11204, 2, 12034, kKatZ, kKatNM, kKatVoll),  // 21 Hauptf.Folge
    KatS(11205, 2, 12035, kKatT, kKatNL),            // 22 Kl.Gruppe
    KatS(11057, 4, 12833, kKatW, kKatNL),            // 23 Faktor
    KatS(11317, 2, 12994, kKatT, kKatNL),            // 24 Stammschule
    KatS(11213, 2, 12865, kKatH, kKatNML),           // 25 (F)
    KatS(11214, 2, 12864, kKatH, kKatNML),           // 26 (P)
    KatS(21093, 2, 12207, kKatT, kKatMO),            // 27 Min.Pause
    KatS(21094, 2, 12215, kKatT, kKatMO),            // 28 Max.Pause
    KatS(21091, 2, 12209, kKatT, kKatMO),            // 29 Min/Tag
    KatS(21092, 2, 12216, kKatT, kKatMO),            // 30 Max/Tag
    KatS(21081, 2, 12211, kKatT, kKatMO),            // 31 Min.Mittag
    KatS(21082, 2, 12217, kKatT, kKatMO),            // 32 Max.Mittag
    KatS(21083, 2, 12213, kKatT, kKatMO),            // 33 Hauptf/Tag
    KatS(21099, 2, 12207, kKatT, kKatMO),            // 34 Min.Pause
    KatS(1501, 2, 12038, kKatT, kKatNL),             // 35 Alias
    KatS(11215, 2, 12490, kKatT, kKatNL),            // 36 Klassenlehrer
    KatS(11216, 2, 12566, kKatT, kKatNL),            // 37 Hauptklasse
    KatS(11201, 2, 12031, kKatT),                    // 38 Mitt-pause
    KatS(11202, 2, 12032, kKatT),                    // 39 Std./Tag
    KatS(11311, 2, 12871, kKatH, kKatNL),            // 40 (H)
    KatS(11310, 2, 12870, kKatH, kKatNL),            // 41 (M)
    KatS(11312, 2, 12872, kKatH, kKatNL),            // 42 (Y)
    KatGrau(61225, 5, 12917, kKatH, kKatNL),         // 43 (Z)
    KatGrau(61335, 1, 18206, kKatT, kKatNL),         // 44 Kennzeichen
    KatS(61345, 1, 18268, kKatT, kKatFR),            // 45 Fremdschlüssel
    KatS(61347, 1, 18367, kKatT, kKatFR),            // 46 Fremddaten
    KatGrau(61346, 1, 18267, kKatH, kKatNL),         // 47 Geänd. in Perioden
};

constexpr std::array kKatLe{
    KatS(1001, 2, 12001, kKatT, 0, kKatJa),          // 1 Name
    KatS(1002, 2, 12018, kKatT, 0, kKatJa),          // 2 Langname
    KatS(1054, 2, 12098, kKatT, 0, kKatVoll),        // 3 Raum
    KatS(1003, 2, 12009, kKatT),                     // 4 Text
    KatS(1009, 2, 12016, kKatT, kKatNL),             // 5 Beschr.
    KatS(1016, 2, 12164, kKatH, kKatNL),             // 6 Markiert
    KatS(1005, 2, 12011, kKatH),                     // 7 Fix
    KatS(1006, 2, 12010, kKatH),                     // 8 Ignore
    KatS(1007, 2, 12012, kKatH, kKatNL),             // 9 N.Druck.
    KatS(1010, 2, 12816, kKatT, kKatNL),             // 10 Statistik
    KatS(11304, 2, 12042, kKatT),                    // 11 Pers.Nr
    KatS(1405, 2, 12102, kKatT, kKatNL),             // 12 Titel
    KatS(1404, 2, 12041, kKatT, kKatNL),             // 13 Vorname
    KatS(11305, 2, 12043, kKatT, kKatNL),            // 14 Status
    KatS(11210, 2, 12810, kKatT, kKatNL),            // 15 Abt.
    KatS(11301, 2, 12094, kKatT, kKatNM, kKatVoll),  // 16 HohlStd.
    KatS(11302, 2, 12096, kKatT, kKatNM),            // 17 Std.Folge
    KatS(11303, 2, 12030, kKatT, kKatNML),           // 18 TgRdPause
    KatS(11057, 4, 12833, kKatW, kKatNML),           // 19 Faktor
    KatS(11306, 2, 12194, kKatW),                    // 20 Soll/Woche
    KatS(11307, 2, 13117, kKatW, kKatNML),           // 21 Soll/Jahr
    KatGrau(11059, 2, 12027, kKatW, kKatNML),        // 22 Wert =
    KatGrau(11314, 2, 12183, kKatW, kKatNML),        // 23 Ist-Soll
    KatS(1501, 2, 12265, kKatT, kKatNL),             // 24 Alias
    KatS(11316, 2, 12492, kKatT, kKatNL),            // 25 Geburtsdatum
    KatS(11318, 2, 12585, kKatT, kKatNL),            // 26 Eintrittsdatum
    KatS(11319, 2, 12586, kKatT, kKatNL),            // 27 Austrittsdatum
    KatS(11317, 2, 12494, kKatT, kKatNL),            // 28 Stammschule
    KatS(21113, 2, 12496, kKatH, kKatNL),            // 29 männl.
    KatS(21114, 2, 12548, kKatH, kKatNL),            // 30 weibl.
    KatS(21093, 2, 12223, kKatT, kKatMO),            // 31 Min.Pause
    KatS(21094, 2, 12224, kKatT, kKatMO),            // 32 Max.Pause
    KatS(21091, 2, 12224, kKatT, kKatMO),            // 33 Min/Tag
    KatS(21092, 2, 12227, kKatT, kKatMO),            // 34 Max/Tag
    KatS(21081, 2, 12229, kKatT, kKatMO),            // 35 Min.Mittag
    KatS(21082, 2, 12233, kKatT, kKatMO),            // 36 Max.Mittag
    KatS(21085, 2, 12231, kKatT, kKatMO),            // 37 max Folge
    KatS(21099, 2, 12253, kKatT, kKatMO),            // 38 Min.Pause
    KatS(22143, 2, 12555, kKatZ, kKatNL),            // 39 Sperr.
    KatS(22153, 2, 12557, kKatZ, kKatNL),            // 40 Max.Bereit.
    KatS(26153, 2, 13022, kKatZ, kKatNL),            // 41 Anz.Bereit.
    KatS(21152, 2, 12559, kKatT, kKatNL),            // 42 Ursache
    KatGrau(22112, 2, 12562, kKatZ, kKatNL),         // 43 Zähler
    KatGrau(22104, 2, 12561, kKatZ, kKatNL),         // 44 Entf.
    KatGrau(22103, 2, 12560, kKatZ, kKatNL),         // 45 Vertretungen
    KatGrau(22170, 2, 12754, kKatZ, kKatNL),         // 46 PA-Vertr.
    KatGrau(22171, 2, 12919, kKatZ, kBezahlt | kKatNL),  // 47 bez.
    KatS(23541, 2, 12627, kKatZ, kKatNL),            // 48 PA Max.
    KatGrau(23542, 2, 12630, kKatZ, kKatNL),         // 49 PA (Ist)
    KatS(61325, 1, 12987, kKatT, kKatNL),            // 50 e-mail
    KatS(61330, 1, 12814, kKatT, kKatNL),            // 51 Telefonnr.
    KatS(11201, 2, 12091, kKatT, kKatNM),            // 52 Mitt-pause
    KatS(11202, 2, 12092, kKatT, kKatNM, kKatVoll),  // 53 Std./Tag
    KatS(12831, 2, 12866, kKatH, kKatNML),           // 54 (A)
    KatS(12833, 2, 12867, kKatH, kKatNML),           // 55 (B)
    KatS(12832, 2, 12868, kKatH, kKatNML),           // 56 (C)
    KatS(12835, 2, 12869, kKatH, kKatNML),           // 57 (D)
    KatS(11311, 2, 12871, kKatH, kKatNML),           // 58 (H)
    KatS(11310, 2, 12870, kKatH, kKatNML),           // 59 (M)
    KatS(11312, 2, 12872, kKatH, kKatNML),           // 60 (Y)
    KatGrau(61225, 5, 12917, kKatH, kKatNL),         // 61 (Z)
    KatGrau(61335, 1, 18206, kKatT, kKatNL),         // 62 Kennzeichen
    KatS(61345, 1, 18268, kKatT, kKatFR),            // 63 Fremdschlüssel
    KatS(61347, 1, 18367, kKatT, kKatFR),            // 64 Fremddaten
    KatGrau(61346, 1, 18267, kKatH, kKatNL),         // 65 Geänd. in Perioden
    KatS(11321, 2, 0, kKatW, kKatNL),                // 66 Soll/Woche Max
    KatS(11322, 2, 0, kKatW, kKatNML),               // 67 Soll/Jahr Max
    KatS(11067, 2, 13220, kKatT, kKatNML),           // 68 LeOptKz
    KatS(11323, 2, 13210, kKatW, kKatNL),            // 69 Stundensatz
    KatS(11324, 2, 13212, kKatT, kKatNL),            // 70 Fremdschlüssel (own field)
    KatS(11325, 2, 13214, kKatT, kKatNL),            // 71 Mobiltelefon
};

constexpr std::array kKatRa{
    KatS(1001, 2, 12001, kKatT, 0, kKatJa),          // 1 Name
    KatS(1002, 2, 12018, kKatT, 0, kKatJa),          // 2 Langname
    KatS(1403, 2, 12029, kKatT, 0, kKatVoll),        // 3 Ausweichraum
    KatS(1003, 2, 12009, kKatT),                     // 4 Text
    KatS(1009, 2, 12016, kKatT, kKatNL),             // 5 Beschr.
    KatS(1016, 2, 12164, kKatH, kKatNL),             // 6 Markiert
    KatS(1005, 2, 12011, kKatH),                     // 7 Fix
    KatS(1007, 2, 12012, kKatH, kKatNL),             // 8 N.Druck.
    KatS(1010, 2, 12816, kKatT, kKatNL),             // 9 Statistik
    KatS(11210, 2, 12834, kKatT, kKatNL),            // 10 Abt.
    KatS(11401, 2, 12821, kKatT, 0, kKatVoll),       // 11 Raumgew.
    KatS(11403, 2, 12823, kKatT, kKatNL),            // 12 Disloz.
    KatS(11404, 2, 12818, kKatZ, kKatNL),            // 13 Kapaz.
    KatS(11405, 2, 12819, kKatT, kKatNL),            // 14 Gang
    KatS(11405, 2, 12820, kKatT, kKatNL),            // 15 Gang
    KatS(21099, 2, 12276, kKatT, kKatMO),            // 16 Min.Pause
    KatGrau(61225, 5, 12917, kKatH, kKatNL),         // 17 (Z)
    KatGrau(61335, 1, 18206, kKatT, kKatNL),         // 18 Kennzeichen
    KatS(61345, 1, 18268, kKatT, kKatFR),            // 19 Fremdschlüssel
    KatS(61347, 1, 18367, kKatT, kKatFR),            // 20 Fremddaten
    KatGrau(61346, 1, 18267, kKatH, kKatNL),         // 21 Geänd. in Perioden
};

constexpr std::array kKatFa{
    KatS(1001, 2, 12001, kKatT, 0, kKatJa),          // 1 Name
    KatS(1002, 2, 12018, kKatT, 0, kKatJa),          // 2 Langname
    KatS(1054, 2, 12004, kKatT, 0, kKatJa),          // 3 Raum
    KatS(1003, 2, 12009, kKatT),                     // 4 Text
    KatS(1009, 2, 12016, kKatT, kKatNL),             // 5 Beschr.
    KatS(1016, 2, 12164, kKatH, kKatNL),             // 6 Markiert
    KatS(1005, 2, 12011, kKatH),                     // 7 Fix
    KatS(1006, 2, 12010, kKatH),                     // 8 Ignore
    KatS(1007, 2, 12012, kKatH, kKatNL),             // 9 N.Druck.
    KatS(1010, 2, 12816, kKatT, kKatNL),             // 10 Statistik
    KatS(1101, 2, 12017, kKatT, kKatNL),             // 11 Fachgr.
    KatS(1501, 2, 12267, kKatT, kKatNL),             // 12 Alias
    KatS(11054, 2, 12007, kKatT, kKatNL),            // 13 FF-Kla.
    KatS(11055, 2, 12006, kKatT, kKatNL),            // 14 FF-Le.
    KatS(11101, 2, 12005, kKatT, kKatNM, kKatVoll),  // 15 Nachm.St.
    KatS(11102, 2, 12802, kKatT, kKatNML),           // 16 Woch.St.
    KatS(11057, 4, 12833, kKatT, kKatNL),            // 17 Faktor
    KatS(11103, 2, 12855, kKatH, kKatNL),            // 18 (A)
    KatS(11106, 2, 12859, kKatH, kKatNML),           // 19 (D)
    KatS(11107, 2, 12863, kKatH, kKatNML),           // 20 (E)
    KatS(11104, 2, 12858, kKatH, kKatNL),            // 21 (F)
    KatS(11109, 2, 12860, kKatH, kKatNL),            // 22 (G)
    KatS(11108, 2, 12856, kKatH, 0, kKatVoll),       // 23 (H)
    KatS(11105, 2, 12857, kKatH, kKatNL),            // 24 (R)
    KatS(11110, 2, 12861, kKatH, kKatNL),            // 25 (2)
    KatS(21086, 2, 12236, kKatT, kKatMO),            // 26 Min WochSt.
    KatS(21087, 2, 12237, kKatT, kKatMO),            // 27 Max WochSt.
    KatS(21095, 2, 12239, kKatT, kKatMO),            // 28 Min.Nachm.
    KatS(21096, 2, 12240, kKatT, kKatMO),            // 29 Max.Nachm.
    KatS(21088, 2, 12242, kKatT, kKatMO),            // 30 Pause davor
    KatS(21089, 2, 12244, kKatT, kKatMO),            // 31 Pause danach
    KatS(21090, 2, 12246, kKatT, kKatMO),            // 32 Horix-Std.
    KatS(22146, 2, 12478, kKatH, kKatNL),            // 33 Bereit.
    KatS(22147, 2, 12547, kKatH, kKatNL),            // 34 N. Vertr.
    KatS(22148, 2, 12479, kKatH, kKatNL),            // 35 N. zählen
    KatGrau(61225, 5, 12917, kKatH, kKatNL),         // 36 (Z)
    KatGrau(61335, 1, 18206, kKatT, kKatNL),         // 37 Kennzeichen
    KatGrau(61660, 1, 12827, kKatT, kKatNL),         // 38 Wo.Std.
    KatGrau(61658, 1, 12027, kKatT, kKatNL),         // 39 Wo.Werte
    KatS(61345, 1, 18268, kKatT, kKatFR),            // 40 Fremdschlüssel
    KatS(61347, 1, 18367, kKatT, kKatFR),            // 41 Fremddaten
};

constexpr std::array kKatStudent{
    KatS(1001, 2, 12001, kKatT, 0, kKatJa),          // 1 Name
    KatS(1002, 2, 12018, kKatT, 0, kKatJa),          // 2 Langname
    KatS(21111, 2, 12255, kKatT, 0, kKatVoll),       // 3 Vorname
    KatS(21112, 2, 12257, kKatT, 0, kKatVoll),       // 4 Nummer
    KatS(21115, 2, 12259, kKatT, 0, kKatVoll),       // 5 Klasse
    KatS(21113, 2, 12259, kKatH, 0, kKatVoll),       // 6 männl.
    KatS(21114, 2, 12262, kKatH, 0, kKatVoll),       // 7 weibl.
    KatS(21116, 2, 12686, kKatT),                    // 8 Opt.Kennz.
    KatS(1003, 2, 12009, kKatT, 0, kKatVoll),        // 9 Text
    KatS(1009, 2, 12016, kKatT, 0, kKatVoll),        // 10 Beschr.
    KatS(1016, 2, 12164, kKatH, 0, kKatVoll),        // 11 Markiert
    KatS(1007, 2, 12012, kKatH, 0, kKatVoll),        // 12 N.Druck.
    KatS(1010, 2, 12816, kKatT, 0, kKatVoll),        // 13 Statistik
    KatS(11316, 2, 12787, kKatT),                    // 14 Geburtsdatum
    KatS(61310, 2, 12789, kKatT, kGruppen),          // 15 Klassen mit Klassengruppe
    KatGrau(61335, 1, 18206, kKatT, 0),              // 16 Kennzeichen
    KatS(61325, 1, 13079, kKatT),                    // 17 e-mail
};

constexpr std::array kKatName{KatS(1001, 2, 0, kKatT), KatS(1002, 2, 0, kKatT)};
constexpr std::array kKatBeschreibung{KatS(1001, 2, 0, kKatT), KatS(1002, 2, 0, kKatT), KatS(1010, 2, 0, kKatT)};
constexpr std::array kKatAbsenzGrund{KatS(1001, 2, 0, kKatT), KatS(1002, 2, 0, kKatT), KatS(21066, 2, 0, kKatH),
                                     KatS(21067, 2, 0, kKatH), KatS(21069, 2, 0, kKatH)};
constexpr std::array kKatAlias{KatS(1501, 2, 0, kKatT), KatS(1503, 2, 0, kKatH), KatS(1504, 2, 0, kKatH),
                               KatS(1502, 2, 0, kKatT)};

bool KatMitFlags(char art) { return art == 'K' || art == 'L' || art == 'R' || art == 'F' || art == 'T'; }

// Whether the offer rules leave the column offered.
bool KatAngeboten(const CStammSpalte& spalte, const CStammBedingungen& b)
{
    const std::uint8_t a = spalte.nAngebot;
    if ((a & kKeineMinuten) != 0 && b.bMinuten) return false;
    if ((a & kNurMinuten) != 0 && !b.bMinuten) return false;
    if ((a & kFremd) != 0 && !b.bFremd) return false;
    if ((a & kBezahlt) != 0 && !b.bBezahlt) return false;
    if ((a & kGruppen) != 0 && !b.bGruppen) return false;
    return (a & kKeinLight) == 0 || !b.bLight;
}

}  // namespace

CStammBedingungen CStammBedingungen::Aktuell()
{
    CStammBedingungen b;
    b.bLight = CProgModus::IsLightModus();
    b.bMinuten = IsMinutenStundenplan();
    b.bFremd = TheDaten().m_bShowForeignCols == 1;
    b.bBezahlt = TheVtrEinstellungen().m_bZaehleBezahlte;
    const CElListe* klassen = TheDaten().GetListe('K');
    b.bGruppen = klassen != nullptr && klassen->HasJahrgang();
    return b;
}

std::span<const CStammSpalte> StammSpalten(char art)
{
    switch (art) {
    case 'K': return kKatKla;
    case 'L': return kKatLe;
    case 'R': return kKatRa;
    case 'F': return kKatFa;
    case 'T': return kKatStudent;
    case 'H':
    case 'M': return kKatName;
    case '=': return kKatBeschreibung;
    case 'W': return kKatAbsenzGrund;
    case kStammAlias: return kKatAlias;
    default: return {};
    }
}

int StammSpaltenAnzahl(char art)
{
    const auto spalten = StammSpalten(art);
    return spalten.empty() ? 0 : static_cast<int>(spalten.size()) + 1;
}

std::string_view StammSektion(char art)
{
    switch (art) {
    case 'K': return "STAMM_EIN_KLASSE";
    case 'L': return "STAMM_EIN_LEHRER";
    case 'R': return "STAMM_EIN_RAUM";
    case 'F': return "STAMM_EIN_FACH";
    case 'T': return "STAMM_EIN_STUDENT";
    case 'H': return "STAMM_EIN_GANG";
    case 'M': return "STAMM_EIN_ABTEILUNG";
    case '=': return "STAMM_EIN_BESCHREIBUNG";
    case 'W': return "STAMM_EIN_ABSENZGRUND";
    case kStammAlias: return "STAMM_EIN_ALIAS";
    default: return {};
    }
}

int StammFeldIdVon(char art, int spalte)
{
    const auto spalten = StammSpalten(art);
    if (spalte < 1 || spalte > static_cast<int>(spalten.size())) return 0;
    return spalten[static_cast<std::size_t>(spalte - 1)].nFeldId;
}

void StammTitel(char art, std::span<std::int32_t> slots)
{
    const auto spalten = StammSpalten(art);
    for (std::size_t i = 0; i < spalten.size() && i + 1 < slots.size(); ++i) slots[i + 1] = spalten[i].nKopf;
}

void StammFeldId(char art, std::span<std::int32_t> slots)
{
    const auto spalten = StammSpalten(art);
    for (std::size_t i = 0; i < spalten.size() && i + 1 < slots.size(); ++i) {
        if (spalten[i].nFeldId != 0) slots[i + 1] = spalten[i].nFeldId;
    }
}

bool StammSpaltenFlags(char art, std::span<std::int32_t> grau, std::span<std::int32_t> verfuegbar,
                       const CStammBedingungen& bedingungen)
{
    std::fill(grau.begin(), grau.end(), 0);
    std::fill(verfuegbar.begin(), verfuegbar.end(), 1);
    if (KatMitFlags(art)) {
        const auto spalten = StammSpalten(art);
        for (std::size_t i = 0; i < spalten.size() && i + 1 < grau.size() && i + 1 < verfuegbar.size(); ++i) {
            grau[i + 1] = spalten[i].bGrau ? 1 : 0;
            verfuegbar[i + 1] = KatAngeboten(spalten[i], bedingungen) ? 1 : 0;
        }
    }
    return bedingungen.bLight;
}

void StammBeginnerSpalten(char art, std::span<std::int32_t> aktiv, int n, bool light)
{
    const auto anzahl = std::min(aktiv.size(), static_cast<std::size_t>(std::max(n, 0)));
    std::fill_n(aktiv.begin(), anzahl, 0);
    const auto spalten = StammSpalten(art);
    for (std::size_t i = 0; i < spalten.size() && i + 1 < aktiv.size(); ++i) {
        const StammAnfaenger a = spalten[i].anfaenger;
        if (a == StammAnfaenger::Ja || (a == StammAnfaenger::OhneLight && !light)) aktiv[i + 1] = 1;
    }
}

void StammSpaltenInfos(const CElement& element, CSpaltenInfoArray& infos, const CStammBedingungen& bedingungen)
{
    const char art = element.m_cArt;
    const auto spalten = StammSpalten(art);
    if (spalten.empty() || infos.GetSize() < static_cast<int>(spalten.size()) + 1) return;
    if (KatMitFlags(art)) {
        std::array<std::int32_t, CSpaltenGridBasis::kMaxFelder> grau{};
        std::array<std::int32_t, CSpaltenGridBasis::kMaxFelder> verfuegbar{};
        StammSpaltenFlags(art, grau, verfuegbar, bedingungen);
        infos[0].m_nKopf = 0;
        infos[0].m_nFeldId = 0;
        infos[0].m_bGrau = 0;
        infos[0].m_bVerfuegbar = 1;
        for (std::size_t i = 0; i < spalten.size(); ++i) {
            CSpaltenInfo& info = infos[static_cast<int>(i) + 1];
            info.m_nKopf = spalten[i].nKopf;
            info.m_nFeldId = spalten[i].nFeldId;
            info.m_bGrau = grau[i + 1];
            info.m_bVerfuegbar = verfuegbar[i + 1];
            info.m_nZelle = spalten[i].nZelle;
        }
        return;
    }
    // The small kinds: headings, and the check-box kinds where they have some.
    infos[0].m_nKopf = 0;
    for (std::size_t i = 0; i < spalten.size(); ++i) {
        CSpaltenInfo& info = infos[static_cast<int>(i) + 1];
        info.m_nKopf = spalten[i].nKopf;
        if (spalten[i].nZelle == kZelleHaken) info.m_nZelle = kZelleHaken;
    }
}

void StammGridEinrichten(CSpaltenGridBasis& grid, char art, const CStammBedingungen& bedingungen)
{
    const int n = StammSpaltenAnzahl(art);
    StammTitel(art, grid.m_aKopf);
    StammFeldId(art, grid.m_aHilfe);
    grid.SetColCount(n);
    if (KatMitFlags(art)) StammSpaltenFlags(art, grid.m_aGesperrt, grid.m_aVerfuegbar, bedingungen);
    grid.m_strAbschnitt = std::string(StammSektion(art));
    grid.m_nNeuFeld = n > 1 ? 1 : 0;
}
