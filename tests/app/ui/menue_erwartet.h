#pragma once
// The built menus of both modes as BothMenusAreBuiltAsRecorded writes them.

// clang-format off
inline constexpr const char* kMenueErwartet = R"baum(menu 129
  &Datei
    57600 N&eu
    57601 &Öffnen...	Strg+O
    30038 &Schließen (off)
    30036 &Daten speichern	Strg+S (off)
    30037 Speichern &unter... (off)
    --
    30145 &Neues Schuljahr (off)
    &Hilfsfunktionen
      30147 &Fachgruppe zu Alias (off)
      30148 &Lehrer numerieren (off)
      30149 &Koppl. in Unterrichtsgruppe (off)
      30150 &Studentenzahlen in Unterricht (off)
    --
    &Import / Export
      30040 Export altes &Dateiformat (off)
      30077 &Stundenplan/Eingabeformat (off)
      --
      &Export DIF-Datei
        30041 &Klassen (off)
        30042 &Lehrer (off)
        30043 &Räume (off)
        30044 &Fächer (off)
        30045 &Unterricht (off)
        30047 &Abteilungen (off)
        30049 &Pausenaufsichten (off)
        30046 &Stundenplan (off)
        30087 S&tudenten (off)
        30128 Kurs&wahl (off)
        30181 Klausur&en (off)
        30048 Le&hrbefähigung (off)
        30098 Stu&ndentafel (off)
        30142 &Zeitwünsche (off)
        30226 Fer&ien (off)
        30228 Unterri&chtsfolgen (off)
        30114 A&bsenzgründe (off)
        30115 &Absenzen (off)
        30132 &Vertretungen (off)
      &Import DIF-Datei
        30050 &Klassen (off)
        30052 &Räume (off)
        30053 &Fächer (off)
        30054 &Unterricht (off)
        30055 &Abteilungen (off)
        30051 &Lehrer (off)
        30088 &Studenten (off)
        30129 Kurs&wahl (off)
        30230 Klausur&en (off)
        30223 Le&hrbefähigung (off)
        30099 S&tundentafel (off)
        30141 &Zeitwünsche (off)
        30225 Fer&ien (off)
        30193 Unterri&chtsfolge (off)
        30116 A&bsenzgründe (off)
      --
      30096 Import &Vertretungsplanung (off)
      30156 Import/Export &Kursdaten (off)
      30117 Export Aktueller &Unterricht (off)
      30247 &XML-Import/Export (off)
      30090 A&llgemeine Schnittstelle (off)
      30093 I&mport von kv-Lekt (off)
      30165 Ve&rtretungsstatistik (off)
      --
      Österreich
        30123 Schul&org. u. Lehrfächerv. (off)
        30124 &MDL-Abrechnung (off)
        30126 Export &Fremdlehrer-MDL (off)
        --
        30182 &Janos (off)
        30122 &PDAK (off)
        30110 &SchüSta (off)
        30250 &Zeus (off)
      30194 &BE ProEco (off)
      Schweiz
        30158 &Educ+ (off)
        30243 E&scada (off)
        30139 Laga&pes (off)
      Deutschland
        30143 &Ibis (off)
        30221 &Atlantis (off)
        30239 &Magellan (off)
        30232 S&-Plan (off)
        30161 Sc&huldatentransferformat (off)
        30130 Bad&.-Würt. xxLTools (off)
        30157 Bad.-Würt. Winpr&osa (off)
        30172 &Bad.-Würt. E-Stat (off)
        30067 Ba&yern DedUD (off)
        30138 Bayern &WinKD (off)
        30134 Brandenburg &Statistik (off)
        30222 B&remen Ausfallstatistik (off)
        30068 &LUSD (off)
        30241 M&eckl.-Vorp. Statistik (off)
        30082 &Nieders. IZN-Stabil (off)
        30159 Nieders. BbS-&Planung (off)
        30286 NRW& Mehrarbeit (off)
        30097 Rheinlan&d-Pfalz (off)
      30164 DK &GAS (off)
      Spanien
        30237 &SICE (off)
        30245 S&aga (off)
        30267 S&eneca (off)
        30294 &GestIB (off)
      30071 &FR Frankreich GEP (off)
      30248 &NL Magister (off)
      30283 NL& Unio (off)
      Großbritannien
        30101 &Phoenix Gold (off)
        30069 &Sims (off)
        30066 &Bromcom (off)
      30121 IE &Timetabling Returns (off)
      30102 IE D&ataset (off)
      30233 IT S&üdtirol Sollplan (off)
      30070 S&W Schweden IST (off)
      30178 &ZA EduMaster (off)
    --
    57607 Dru&ck	Strg+P (off)
    57609 Sei&tenansicht	Strg+W (off)
    30231 &Mailen... (off)
    57606 D&ruckereinrichtung...
    --
    30258 Datenbank &Login
    --
    57616 Keine Dateien (off)
    --
    57665 &Beenden
  &Bearbeiten
    57643 Rückgängig	Strg+Z (off)
    57644 Wiederholen	Strg+Y (off)
    --
    57635 &Ausschneiden	Strg+X (off)
    57634 &Kopieren	Strg+C (off)
    57637 &Einfügen	Strg+V (off)
    30174 Er&weitertes Einfügen (off)
    --
    30000 E&rstes Element (off)
    30001 &Letztes Element (off)
    30003 &Vorheriges Element (off)
    30002 &Nächstes Element (off)
  &Stammdaten
    30007 &Klassen (off)
    30008 &Lehrer (off)
    30009 &Räume (off)
    30018 &Fächer (off)
    30064 &Studenten (off)
    30032 &Abteilungen (off)
    30033 &Gänge (off)
    30035 &Beschreibungen (off)
    30080 Abs&enzgründe (off)
    30256 A&nrechnungsgrund (off)
    30024 Fer&ien (off)
    --
    30188 Alle S&tammdaten (off)
    30162 Ele&ment-Rollup (off)
    30205 &Periodenüberblick (off)
    30065 Alias (&Zweit-Namen) (off)
    --
    30010 Stamm&daten-Ansichten (off)
  &Unterricht
    30011 &Klassen (off)
    30012 &Lehrer (off)
    30013 &Unterrichts-Ansichten (off)
    --
    30022 &Matrix (off)
    30026 U&nterrichtsfolge (off)
    30290 Fixierter Unterricht (off)
    30219 &Periodenüberblick (off)
    30253 Anre&chnung (off)
    30034 &Stundentafel (off)
    30031 Un&terrichtsgruppen (off)
    --
    30189 L&ehrerzuordnung (off)
    30185 Te&amoptimierung (off)
    30192 &Fach-Engpässe (off)
    30280 Sc&hwerpunktbildung (off)
  &Planung
    30023 &Gewichtung (off)
    30021 &Optimierung (off)
    30287 Optimierte &Pläne (off)
    30030 &Raum-Optimierung (off)
    30025 &Diagnose (off)
    30183 &CCC-Analyse (off)
    30184 &Totaldiagnose (off)
    --
    30027 P&lanungsdialog (off)
    30028 Planungs-&Stundenplan (off)
    30056 St&undenplan löschen (off)
    --
    30118 P&ausenaufsichten (off)
  S&tundenplan
    30014 &Klassen (off)
    30015 &Lehrer (off)
    30017 &Räume (off)
    30173 &Fächer (off)
    30063 &Studenten (off)
    --
    30016 &Ansichten Übersicht (off)
  Be&richte
    30152 &Auswahl... (off)
    30151 &Einstellungen... (off)
  &Einstellungen
    30020 &Zeitraster (off)
    30019 &Schuldaten (off)
    30075 &Kalender (off)
    30091 &Diverse... (off)
    30151 D&ruck... (off)
    --
    59472 &Hauptsymbolleiste
    59392 S&ymbolleiste
    59393 S&tatusleiste
    30155 &Light-Modus (off)
  &Module
    30060 &Minuten-Stundenplan (off)
    &Vertretungsplanung
      30095 &Beginn (off)
      30085 B&eenden (off)
      --
      30076 &Vertretungen (off)
      32051 Ve&rtretungsvorschlag (off)
      30078 &Absenzen (off)
      30146 Vera&nstaltungen (off)
      30079 Ver&tretungsansichten (off)
      30160 P&lanungsdialog (off)
      30153 E&instellungen (off)
      30168 Bereit&schaften (off)
    &Periodenstundenplan
      30072 &Perioden (off)
      30266 &Optimierung für mehrere Perioden (off)
      30111 &Jahres - Perioden - Planung (off)
      30176 &Finnische Perioden - Planung (off)
    &Studentenstundenplan
      30092 &Kurs-Studenten-Übersicht (off)
      30093 I&mport von kv-Lekt (off)
      30094 &Unterricht gleichzeitig (off)
      30140 &Schuljahreswechsel (off)
      30206 Klass&e/Stufe selektieren (off)
    &Kursplanung
      30103 &Studenten-Kurs-Wahl (off)
      30186 &Kurs-Studenten-Wahl (off)
      30166 Kurs-Studenten-&Matrix (off)
      30108 Kurs-&Band-Matrix (off)
      30104 B&andbedingungen (off)
      30135 Standard-&Optimierung (off)
      30120 Optimierung &von Teilbereichen (off)
      30144 K&urszuordnungen aufheben (off)
      --
      30169 K&lausuren (off)
      30203 Klausu&rplanung (off)
    &Abteilungsstundenplan
      30057 &Export (verteilen) (off)
      30058 &Import (sammeln) (off)
      30107 &Unterricht einmischen (off)
    --
    30131 &Info-Stundenplan (off)
    &Datenbank
      30301 L&ogout (off)
      30260 Schuldaten &überschreiben (off)
      --
      30309 &Angemeldete Benutzer (off)
      30310 Benut&zergruppen (off)
      30311 &Benutzer (off)
  &Fenster
    30112 &Fenstergruppen (off)
    --
    57650 &Überlappend (off)
    57651 &Untereinander (off)
    57652 &Nebeneinander (off)
    57649 &Symbole anordnen (off)
    30084 &Alle Fenster schliessen	Strg+K (off)
  &?
    57667 &Hilfethemen (off)
    30204 &Eingabeassistent (off)
    30236 &Supportdaten (off)
    --
    57664 &Info
menu 137
  &Datei
    57600 N&eu
    57601 &Öffnen...	Strg+O
    30038 &Schließen (off)
    30036 &Daten speichern	Strg+S (off)
    30037 Speichern &unter... (off)
    --
    &Import / Export
      30077 &Stundenplanformat (off)
      &Export DIF-Datei
        30041 &Klassen (off)
        30042 &Lehrer (off)
        30043 &Räume (off)
        30044 &Fächer (off)
        30045 &Unterricht (off)
        30046 &Stundenplan (off)
      &Import DIF-Datei
        30050 &Klassen (off)
        30051 &Lehrer (off)
        30052 &Räume (off)
        30053 &Fächer (off)
        30054 &Unterricht (off)
      --
      Österreich
        30124 &MDL-Abrechnung (off)
        --
        30182 &Janos (off)
        30122 &PDAK (off)
        30110 &SchüSta (off)
        30250 &Zeus (off)
      30194 &BE ProEco (off)
      Schweiz
        30243 &Escada (off)
        30139 Laga&pes (off)
      Deutschland
        30067 Ba&yern DedUD (off)
        30068 &LUSD (off)
        30082 &Nieders. IZN-Stabil (off)
      30164 DK &GAS (off)
      Spanien
        30237 &SICE (off)
        30245 S&aga (off)
        30267 S&eneca (off)
        30294 &GestIB (off)
      30071 &FR Frankreich GEP (off)
      30248 &NL Magister (off)
      30283 NL& Unio (off)
      Großbritannien
        30069 &Sims (off)
        30066 &Bromcom (off)
      30070 S&W Schweden IST (off)
    --
    57607 Dru&ck	Strg+P (off)
    57609 Sei&tenansicht	Strg+W (off)
    57606 D&ruckereinrichtung...
    --
    57616 Keine Dateien (off)
    --
    57665 &Beenden
  &Bearbeiten
    57643 Rückgängig	Strg+Z (off)
    57644 Wiederholen	Strg+Y (off)
    --
    57635 &Ausschneiden	Strg+X (off)
    57634 &Kopieren	Strg+C (off)
    57637 &Einfügen	Strg+V (off)
    --
    30000 E&rstes Element (off)
    30001 &Letztes Element (off)
    30003 &Vorheriges Element (off)
    30002 &Nächstes Element (off)
  &Stammdaten
    30188 &Alle Stammdaten (off)
    30007 &Klassen (off)
    30008 &Lehrer (off)
    30009 &Räume (off)
    30018 &Fächer (off)
  &Unterricht
    30011 &Klassen (off)
    30012 &Lehrer (off)
  &Planung
    30023 &Gewichtung (off)
    30021 &Optimierung (off)
    30025 &Diagnose (off)
    30028 &Planungs-Stundenplan (off)
    30056 &Stundenplan löschen (off)
  S&tundenplan
    30014 &Klassen (off)
    30015 &Lehrer (off)
    30017 &Räume (off)
  &Einstellungen
    30020 &Zeitraster (off)
    30019 &Schuldaten (off)
    30091 &Diverse... (off)
    30151 D&ruck... (off)
    --
    59392 S&ymbolleiste
    59393 S&tatusleiste
    30155 &Light-Modus (off)
  &Vertretungsplanung
    30095 &Beginn (off)
    30085 B&eenden (off)
    --
    30075 &Kalender (off)
    30078 &Absenzen (off)
    30160 P&lanungsdialog (off)
    30080 Ab&senzgründe (off)
    30072 &Perioden (off)
  &Fenster
    57650 &Überlappend (off)
    57651 &Untereinander (off)
    57652 &Nebeneinander (off)
    57649 &Symbole anordnen (off)
    30084 &Alle Fenster schliessen	Strg+K (off)
  &?
    57667 &Hilfethemen (off)
    30204 &Eingabeassistent (off)
    30236 &Supportdaten (off)
    --
    57664 &Info
)baum";
// clang-format on
