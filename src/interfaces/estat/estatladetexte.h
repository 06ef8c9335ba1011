#pragma once
// The text numbers of the value-table load: its two messages and the texts
// of its wait and progress windows (one line each).

inline constexpr int kEStatPaketFehlt = 90251;  // no value package named
inline constexpr int kEStatXmlFehlt = 90252;    // the package cannot be opened
inline constexpr int kEStatLadeTexte = 90253;

// Lines of kEStatLadeTexte.
inline constexpr int kEStatWarteText = 1;
inline constexpr int kEStatTextWerteliste = 2;
inline constexpr int kEStatTextBildungsgang = 3;
inline constexpr int kEStatTextBsstBldg = 4;
inline constexpr int kEStatTextJgstufe = 5;
inline constexpr int kEStatTextUkategorie = 6;
inline constexpr int kEStatTextUfach = 7;
inline constexpr int kEStatTextAusbildungsberuf = 8;
inline constexpr int kEStatTextLehrbereich = 9;
inline constexpr int kEStatTextStaatsangeh = 10;
inline constexpr int kEStatTextAmtsdienstbez = 11;
inline constexpr int kEStatTextUnterrichtsfach = 12;
inline constexpr int kEStatTextSchulzweig = 13;
inline constexpr int kEStatTextReduktion = 14;
inline constexpr int kEStatTextReduktionsgrund = 15;
