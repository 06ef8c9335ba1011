#include "app/shellbefehle.h"

#include "app/datenpflege.h"
#include "app/raumoptbefehl.h"
#include "document/befehle.h"

namespace {

// A designated initialiser leaves the fields it does not name to their
// defaults; GCC 12 warns of them as missing.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// clang-format off
constexpr auto kShellBefehle = BefehlsListe(std::to_array<SBefehl>({
    {.id = befehl::kOptimierung, .textRef = 16016, .flags = befehl::kData|befehl::kNoRo|befehl::kNoSubst|befehl::kNoMin|befehl::kIdle, .gruppe = 15, .recht = 234, .waechter = befehl::kR|befehl::kM, .waechterRecht = 234, .plaetze = {Im(menue::kVoll, menue::Popup::Planung, 1), Im(menue::kLight, menue::Popup::Planung, 1)}, .leisten = {Auf(leiste::Bar::Haupt, 13), Auf(leiste::Bar::Benutzer, 15)}, .knopfText = 16016, .bild = EBildMotiv::Optimierung},
    {.id = raumopt::kBefehl, .textRef = 16017, .flags = befehl::kData|befehl::kNoRo|befehl::kNoSubst, .gruppe = 15, .recht = 234, .waechter = befehl::kG|befehl::kR|befehl::kM, .waechterRecht = 234, .plaetze = {Im(menue::kVoll, menue::Popup::Planung, 3)}, .knopfText = 16017},
    {.id = befehl::kSpeichern, .textRef = 8006, .flags = befehl::kData|befehl::kNoRo|befehl::kIdle, .gruppe = 2, .recht = 222, .plaetze = {Im(menue::kVoll, menue::Popup::Datei, 3), Im(menue::kLight, menue::Popup::Datei, 3)}, .leisten = {Auf(leiste::Bar::Haupt, 2)}, .knopfText = 8006, .taste = "S", .bild = EBildMotiv::Speichern},
    {.id = befehl::kSpeichernUnter, .textRef = 8035, .flags = befehl::kData|befehl::kNoRo|befehl::kIdle, .gruppe = 2, .recht = 222, .plaetze = {Im(menue::kVoll, menue::Popup::Datei, 4), Im(menue::kLight, menue::Popup::Datei, 4)}, .bild = EBildMotiv::Speichern},
    {.id = befehl::kSchliessen, .textRef = 8029, .flags = befehl::kData|befehl::kIdle, .gruppe = 2, .plaetze = {Im(menue::kVoll, menue::Popup::Datei, 2), Im(menue::kLight, menue::Popup::Datei, 2)}},
    {.id = befehl::kExportAltFormat, .textRef = 16141, .flags = befehl::kData, .gruppe = 5, .recht = 225, .waechter = befehl::kG, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 0)}, .popupStart = true, .popupTexte = {16145, 16146, 13004}},
    {.id = befehl::kAlleFensterSchliessen, .textRef = 8115, .flags = befehl::kData|befehl::kIdle|befehl::kChild, .gruppe = 24, .plaetze = {Im(menue::kVoll, menue::Popup::Fenster, 6), Im(menue::kLight, menue::Popup::Fenster, 4)}, .taste = "K"},
    {.id = befehl::kDiverseEinstellungen, .textRef = 8116, .flags = befehl::kData, .gruppe = 17, .recht = 240, .waechter = befehl::kR, .waechterRecht = 3, .plaetze = {Im(menue::kVoll, menue::Popup::Einstellungen, 3), Im(menue::kLight, menue::Popup::Einstellungen, 2)}},
    {.id = befehl::kAenderungsListe, .textRef = 8011, .flags = befehl::kData|befehl::kUndo, .leisten = {Auf(leiste::Bar::Haupt, 18, leiste::kNichtLight)}, .knopfText = 8129, .bild = EBildMotiv::Rueckgaengig},
    {.id = befehl::kJahresPeriodenPlanung, .textRef = 16304, .flags = befehl::kData, .gruppe = 20, .recht = 246, .waechter = befehl::kG, .plaetze = {Im(menue::kVoll, menue::Popup::Perioden, 2)}},
    {.id = befehl::kFensterGruppen, .textRef = 11532, .flags = befehl::kData, .gruppe = 24, .waechter = befehl::kG, .plaetze = {Im(menue::kVoll, menue::Popup::Fenster, 0)}, .leisten = {Auf(leiste::Bar::Haupt, 19, leiste::kNichtLight)}, .knopfText = 11532, .popupStart = true, .bild = EBildMotiv::Fenster},
    {.id = befehl::kInfoAnzeigeZuruecksetzen, .textRef = 11569, .flags = befehl::kData, .leisten = {Auf(leiste::Bar::InfoAnzeige, 5)}, .knopfTipp = "Bildschirm aktualisieren", .bild = EBildMotiv::Neuanzeige},
    {.id = befehl::kNeuesSchuljahr, .textRef = 41002, .flags = befehl::kData|befehl::kNoRo|befehl::kNoSubst|befehl::kIdle, .gruppe = 2, .recht = 223, .plaetze = {Im(menue::kVoll, menue::Popup::Datei, 6)}},
    {.id = datenpflege::kFachgruppeZuAlias, .textRef = 40182, .flags = befehl::kData, .gruppe = 6, .recht = 226, .plaetze = {Im(menue::kVoll, menue::Popup::Hilfsfunktionen, 0)}, .popupStart = true},
    {.id = datenpflege::kLehrerNumerieren, .textRef = 40183, .flags = befehl::kData, .gruppe = 6, .recht = 226, .plaetze = {Im(menue::kVoll, menue::Popup::Hilfsfunktionen, 1)}},
    {.id = datenpflege::kKopplungenZuFolgen, .textRef = 40184, .flags = befehl::kData, .gruppe = 6, .recht = 231, .plaetze = {Im(menue::kVoll, menue::Popup::Hilfsfunktionen, 2)}},
    {.id = datenpflege::kStudentenzahlenEintragen, .textRef = 40185, .flags = befehl::kData, .gruppe = 6, .recht = 231, .plaetze = {Im(menue::kVoll, menue::Popup::Hilfsfunktionen, 3)}},
    {.id = befehl::kListenAuswahl, .textRef = 49212, .flags = befehl::kData, .gruppe = 16, .recht = 239, .plaetze = {Im(menue::kVoll, menue::Popup::Berichte, 0)}, .knopfText = 49212, .popupStart = true},
    {.id = befehl::kLightModus, .textRef = -1900003, .flags = befehl::kData, .gruppe = 17, .plaetze = {Im(menue::kLight, menue::Popup::Einstellungen, 7)}},
    {.id = befehl::kElementFenster, .textRef = 49545, .flags = befehl::kData, .gruppe = 9, .recht = 227, .plaetze = {Im(menue::kVoll, menue::Popup::Stammdaten, 13)}, .knopfText = 49545},
    {.id = befehl::kErweitertesEinfuegen, .gruppe = 7, .plaetze = {Im(menue::kVoll, menue::Popup::Bearbeiten, 6)}},
    {.id = befehl::kFenstergruppenleisteAnpassen},
    {.id = befehl::kHauptleisteAnpassen, .idBis = befehl::kKursleisteAnpassen},
    {.id = befehl::kBenutzerleisteAnpassenErste, .idBis = befehl::kBenutzerleisteAnpassenLetzte},
    {.id = befehl::kSupportDaten, .textRef = 40709, .flags = befehl::kData, .gruppe = 25, .recht = 222, .waechter = befehl::kR, .waechterRecht = 222, .plaetze = {Im(menue::kVoll, menue::Popup::Hilfe, 2), Im(menue::kLight, menue::Popup::Hilfe, 2)}},
    {.id = befehl::kMehrperiodenOptimierung, .textRef = 73040, .flags = befehl::kData, .gruppe = 20, .recht = 247, .waechter = befehl::kG, .plaetze = {Im(menue::kVoll, menue::Popup::Perioden, 1)}, .bedingungen = befehl::kGeteilt},
    {.id = befehl::kSchwerpunktBildung, .textRef = 71170, .flags = befehl::kData|befehl::kIdle, .gruppe = 14, .recht = 232, .plaetze = {Im(menue::kVoll, menue::Popup::Unterricht, 16)}, .bedingungen = befehl::kUngeteilt},
    {.id = befehl::kVertretungenMailen, .textRef = 49551, .flags = befehl::kData, .gruppe = 2, .offen = true},
    {.id = befehl::kAbteilungsleisteAnpassen},
    {.id = befehl::kFensterSatzErster, .idBis = befehl::kFensterSatzLetzter},
    {.id = befehl::kNeu, .textRef = 8042, .flags = befehl::kIdle, .gruppe = 2, .plaetze = {Im(menue::kVoll, menue::Popup::Datei, 0), Im(menue::kLight, menue::Popup::Datei, 0)}, .leisten = {Auf(leiste::Bar::Haupt, 0)}, .knopfText = 6607, .popupStart = true, .popupTexte = {41002, 16140, 8027}, .bild = EBildMotiv::Neu},
    {.id = befehl::kOeffnen, .textRef = 8039, .flags = befehl::kIdle, .gruppe = 2, .plaetze = {Im(menue::kVoll, menue::Popup::Datei, 1), Im(menue::kLight, menue::Popup::Datei, 1)}, .leisten = {Auf(leiste::Bar::Haupt, 1)}, .knopfText = 8047, .taste = "O", .bild = EBildMotiv::Oeffnen},
    {.id = befehl::kDruckereinrichtung, .textRef = 8033, .gruppe = 2, .plaetze = {Im(menue::kVoll, menue::Popup::Datei, 13), Im(menue::kLight, menue::Popup::Datei, 10)}},
    {.id = befehl::kDrucken, .gruppe = 2, .recht = 239, .plaetze = {Im(menue::kVoll, menue::Popup::Datei, 11), Im(menue::kLight, menue::Popup::Datei, 8)}, .leisten = {Auf(leiste::Bar::Haupt, 4), Auf(leiste::Bar::InfoAnzeige, 7)}, .knopfText = 8087, .bild = EBildMotiv::Drucken},
    {.id = befehl::kSeitenansicht, .gruppe = 2, .plaetze = {Im(menue::kVoll, menue::Popup::Datei, 12), Im(menue::kLight, menue::Popup::Datei, 9)}, .leisten = {Auf(leiste::Bar::Haupt, 5), Auf(leiste::Bar::InfoAnzeige, 8)}, .knopfText = 8085, .bild = EBildMotiv::Vorschau},
    {.id = befehl::kLetzteDatei},
    {.id = befehl::kKopieren, .textRef = 8008, .flags = befehl::kData, .gruppe = 7, .plaetze = {Im(menue::kVoll, menue::Popup::Bearbeiten, 4), Im(menue::kLight, menue::Popup::Bearbeiten, 4)}, .knopfText = 8008, .taste = "C"},
    {.id = befehl::kAusschneiden, .textRef = 8009, .flags = befehl::kData, .gruppe = 7, .plaetze = {Im(menue::kVoll, menue::Popup::Bearbeiten, 3), Im(menue::kLight, menue::Popup::Bearbeiten, 3)}, .knopfText = 8009, .taste = "X", .popupStart = true},
    {.id = befehl::kEinfuegen, .textRef = 8010, .flags = befehl::kData, .gruppe = 7, .plaetze = {Im(menue::kVoll, menue::Popup::Bearbeiten, 5), Im(menue::kLight, menue::Popup::Bearbeiten, 5)}, .knopfText = 8010, .taste = "V"},
    {.id = befehl::kRueckgaengig, .textRef = 8011, .flags = befehl::kData|befehl::kUndo, .plaetze = {Im(menue::kVoll, menue::Popup::Bearbeiten, 0), Im(menue::kLight, menue::Popup::Bearbeiten, 0)}, .knopfText = 8011, .taste = "Z", .bild = EBildMotiv::Rueckgaengig},
    {.id = befehl::kWiederholen, .textRef = -801102, .flags = befehl::kData|befehl::kRedo, .plaetze = {Im(menue::kVoll, menue::Popup::Bearbeiten, 1), Im(menue::kLight, menue::Popup::Bearbeiten, 1)}, .taste = "Y", .bild = EBildMotiv::Vor},
    {.id = befehl::kFensterAnordnen, .textRef = 8111, .flags = befehl::kData|befehl::kChild, .gruppe = 24, .plaetze = {Im(menue::kVoll, menue::Popup::Fenster, 5), Im(menue::kLight, menue::Popup::Fenster, 3)}},
    {.id = befehl::kFensterUeberlappend, .textRef = 8107, .flags = befehl::kData|befehl::kChild, .gruppe = 24, .plaetze = {Im(menue::kVoll, menue::Popup::Fenster, 2), Im(menue::kLight, menue::Popup::Fenster, 0)}},
    {.id = befehl::kFensterUntereinander, .textRef = 8109, .flags = befehl::kData|befehl::kChild, .gruppe = 24, .plaetze = {Im(menue::kVoll, menue::Popup::Fenster, 3), Im(menue::kLight, menue::Popup::Fenster, 1)}},
    {.id = befehl::kFensterNebeneinander, .textRef = 8110, .flags = befehl::kData|befehl::kChild, .gruppe = 24, .plaetze = {Im(menue::kVoll, menue::Popup::Fenster, 4), Im(menue::kLight, menue::Popup::Fenster, 2)}},
    {.id = befehl::kInfoUeber, .textRef = 8045, .gruppe = 25, .plaetze = {Im(menue::kVoll, menue::Popup::Hilfe, 4), Im(menue::kLight, menue::Popup::Hilfe, 4)}, .leisten = {Auf(leiste::Bar::Haupt, 23), Auf(leiste::Bar::InfoAnzeige, 10)}, .knopfText = 8045, .bild = EBildMotiv::Info},
    {.id = befehl::kBeenden, .textRef = 8013, .gruppe = 2, .plaetze = {Im(menue::kVoll, menue::Popup::Datei, 19), Im(menue::kLight, menue::Popup::Datei, 14)}},
    {.id = befehl::kHilfethemen, .textRef = 8084, .gruppe = 25, .offen = true, .plaetze = {Im(menue::kVoll, menue::Popup::Hilfe, 0), Im(menue::kLight, menue::Popup::Hilfe, 0)}},
    {.id = befehl::kHilfeErster, .idBis = befehl::kHilfeLetzter, .offen = true, .knopfText = 8083, .bild = EBildMotiv::Hilfe},
    {.id = befehl::kSymbolleiste, .textRef = 8098, .gruppe = 17, .plaetze = {Im(menue::kVoll, menue::Popup::Einstellungen, 7), Im(menue::kLight, menue::Popup::Einstellungen, 5)}},
    {.id = befehl::kStatusleiste, .textRef = 8100, .gruppe = 17, .plaetze = {Im(menue::kVoll, menue::Popup::Einstellungen, 8), Im(menue::kLight, menue::Popup::Einstellungen, 6)}},
    {.id = befehl::kHauptsymbolleiste, .textRef = 40280, .gruppe = 17, .plaetze = {Im(menue::kVoll, menue::Popup::Einstellungen, 6)}},
    {.id = befehl::kModulleisteErste, .idBis = befehl::kModulleisteLetzte},
}));
// clang-format on
#pragma GCC diagnostic pop

}  // namespace

std::span<const SBefehl> ShellBefehle() { return kShellBefehle; }
