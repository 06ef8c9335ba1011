#pragma once
// The numbers of the shell's own commands: file, edit, windows, help, the
// toolbars and the shell's planning items. The shell declares their records
// (app/shellbefehle.cpp) and handles them; they are named here, below every
// folder, because the windows of every folder handle print, preview and the
// edit commands themselves, and the generic enabling and toolbars of the
// document name the others.

namespace befehl {

// File.
inline constexpr int kNeu = 57600;
inline constexpr int kOeffnen = 57601;
inline constexpr int kSpeichern = 30036;
inline constexpr int kSpeichernUnter = 30037;
inline constexpr int kSchliessen = 30038;
inline constexpr int kExportAltFormat = 30040;  // the old file format of the predecessor version
inline constexpr int kNeuesSchuljahr = 30145;
inline constexpr int kDruckereinrichtung = 57606;
inline constexpr int kDrucken = 57607;
inline constexpr int kSeitenansicht = 57609;
inline constexpr int kLetzteDatei = 57616;  // the first recent-file entry
inline constexpr int kBeenden = 57665;

// Edit.
inline constexpr int kErweitertesEinfuegen = 30174;
inline constexpr int kAenderungsListe = 30106;  // the change list, which takes changes back
inline constexpr int kKopieren = 57634;
inline constexpr int kAusschneiden = 57635;
inline constexpr int kEinfuegen = 57637;
inline constexpr int kRueckgaengig = 57643;
inline constexpr int kWiederholen = 57644;  // the change taken back last is made again

// Planning and periods.
inline constexpr int kOptimierung = 30021;
inline constexpr int kJahresPeriodenPlanung = 30111;
inline constexpr int kMehrperiodenOptimierung = 30266;
inline constexpr int kSchwerpunktBildung = 30280;

// Master data, reports, settings.
inline constexpr int kElementFenster = 30162;
inline constexpr int kListenAuswahl = 30152;
inline constexpr int kDiverseEinstellungen = 30091;
inline constexpr int kLightModus = 30155;
inline constexpr int kVertretungenMailen = 30285;  // an item nothing describes

// Windows.
inline constexpr int kAlleFensterSchliessen = 30084;
inline constexpr int kFensterGruppen = 30112;
inline constexpr int kInfoAnzeigeZuruecksetzen = 30125;  // the Info display's screen set restored
inline constexpr int kFensterAnordnen = 57649;           // the minimised windows along the bottom
inline constexpr int kFensterUeberlappend = 57650;
inline constexpr int kFensterUntereinander = 57651;
inline constexpr int kFensterNebeneinander = 57652;
inline constexpr int kFensterSatzErster = 35265;  // buttons 1..9 of the screen sets
inline constexpr int kFensterSatzLetzter = 35273;

// Help.
inline constexpr int kSupportDaten = 30236;
inline constexpr int kInfoUeber = 57664;
inline constexpr int kHilfethemen = 57667;
inline constexpr int kHilfeErster = 57669;  // 57669..57671: the help's other entries
inline constexpr int kHilfeLetzter = 57671;

// Toolbars: the customisation of the main frame's bars (the main bar, the
// info, substitution and course bars, the window-group and department bars,
// the user bars) and the bars shown or hidden.
inline constexpr int kFenstergruppenleisteAnpassen = 30197;
inline constexpr int kHauptleisteAnpassen = 30199;  // 30199..30202
inline constexpr int kInfoleisteAnpassen = 30200;
inline constexpr int kVertretungsleisteAnpassen = 30201;
inline constexpr int kKursleisteAnpassen = 30202;
inline constexpr int kBenutzerleisteAnpassenErste = 30209;  // 30209..30218
inline constexpr int kBenutzerleisteAnpassenLetzte = 30218;
inline constexpr int kAbteilungsleisteAnpassen = 30291;
inline constexpr int kSymbolleiste = 59392;
inline constexpr int kStatusleiste = 59393;
inline constexpr int kHauptsymbolleiste = 59472;  // 59472..59487: the bars by number
inline constexpr int kModulleisteErste = 59473;
inline constexpr int kModulleisteLetzte = 59487;

}  // namespace befehl
