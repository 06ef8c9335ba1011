#pragma once
// The motifs a toolbar button's picture shows (document/ui/toolbarbilder.h
// draws them); a command's record may name its own, `Befehl` lets the words
// of its button text choose.

// The motifs of the buttons.
enum class EBildMotiv : unsigned char {
    Neu, Oeffnen, Speichern, Drucken, Vorschau, Rueckgaengig, Loeschen, Hilfe, Info, Kalender, Stundenplan,
    Lehrer, Klasse, Raum, Fach, Student, Optimierung, Diagnose, Einstellungen, Fenster, Liste, Zurueck, Vor,
    Anfang, Ende, Farbe, Zeit, Fixieren, Tausch, Mail, Web, Neuanzeige, Befehl
};

