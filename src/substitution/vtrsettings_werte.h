#pragma once
// The values of the four pages of the substitution settings sheet, without
// the screen: each page loads its values, checks what the user typed and
// writes them back.
//
// Where they are kept: every value travels with the data file in
// CVtrEinstellungen. The substitution manager works with copies of the
// factors, the statistics-code text and the sizes (VtrEinstellungenAnwenden)
// and of the absence header's switches, the automatic substitution subject,
// the counting period and the maximum counter per teacher
// (VtrSchalterAnwenden); the pages write both.

#include <array>
#include <string>
#include <string_view>

class CTavero;
struct CVtrEinstellungen;

namespace vtrsettings {

// A font size in percent is taken only when 50 <= size < 300.
inline constexpr int kGroesseMin = 50;
inline constexpr int kGroesseMax = 299;
[[nodiscard]] constexpr bool GroesseGueltig(int groesse) { return groesse >= kGroesseMin && groesse <= kGroesseMax; }

// A proposal factor limited to 0..99.
inline constexpr int kGewichtMax = 99;
[[nodiscard]] constexpr int GewichtBegrenzt(int wert) { return wert < 0 ? 0 : wert > kGewichtMax ? kGewichtMax : wert; }

// The letters A-Z and a-z of the text in their order; others are dropped.
[[nodiscard]] std::string ZaehlMarkenAusText(std::string_view text);
// Each letter followed by ",": "A,b,C,".
[[nodiscard]] std::string ZaehlMarkenText(std::string_view marken);
// The whole number of the first three characters ("1234" is 123); 0 when
// they hold none.
[[nodiscard]] int MaxZaehlerAusText(std::string_view text);
// A value of the state "HAMB": a decimal number as hundredths ("1,5" is
// 150); an empty text is -1 (not set). Shown with two decimals, -1 empty.
[[nodiscard]] int HambWertAusText(std::string_view text);
[[nodiscard]] std::string HambWertText(int hundertstel);

// "Absenzkopf": long names of teachers, classes and rooms, the frame and
// the font size of the absence header of printed lists.
struct CAbsKopfWerte {
    bool bLangLehrer = false;
    bool bLangKlassen = false;
    bool bLangRaeume = false;
    bool bRahmen = false;
    int nGroesse = 100;

    [[nodiscard]] static CAbsKopfWerte Laden();
    // A size outside 50..299 leaves the stored one.
    void Speichern() const;
};

// "Tagestexte": the frame and font size of the day texts, the automatic
// substitution subject and the absence reason obligatory for teachers.
struct CTagTextWerte {
    bool bRahmen = false;
    int nGroesse = 100;
    bool bFachAutomatisch = false;
    bool bGrundPflicht = false;

    [[nodiscard]] static CTagTextWerte Laden();
    void Speichern() const;
};

// "Vtr-Zähler": what, how and over which period is counted.
struct CZaehlerWerte {
    // How counters are shown: numbers, values, hours.
    static constexpr int kAnzahl = 0;
    static constexpr int kWerte = 1;
    static constexpr int kStunden = 2;

    bool bVertretungen = true;
    bool bSondereinsaetze = true;
    bool bEntfaelle = true;
    bool bFreisetzungen = true;
    bool bBetreuungenHalb = false;
    bool bPausenaufsichten = false;
    bool bBezahlte = false;
    int nWie = kAnzahl;
    int nZeitraum = 1;  // 0 day, 1 week, 2 month, 3 school year
    bool bEntfallNurMitGrund = false;
    std::string strMarken;  // statistics letters not counted
    int nMaxZaehler = 10;
    int nHambWert1 = -1;
    int nHambWert2 = -1;

    [[nodiscard]] static CZaehlerWerte Laden();
    // Writes the values back. When what, how or over which period is
    // counted changed, every teacher's counters are cleared: true then.
    bool Speichern() const;
};

// "Gewichtung": the ranking factors of the teacher proposals in the order
// "Bereitschaft", "Freisetzung", "hat Klasse", "hat Fach", "Sperre-Faktor",
// "Merker-Faktor", "Zähler-Faktor", and the statistics codes with points.
struct CGewichtungWerte {
    std::array<int, 7> aGewichte{};
    std::string strStatKz;

    [[nodiscard]] static CGewichtungWerte Laden();
    // Each factor limited to 0..99; the manager reads the codes again.
    void Speichern() const;
};

}  // namespace vtrsettings

// The substitution manager takes the factors, the statistics-code text and
// the two font sizes of the stored settings; factors that are all 0 (none
// stored) leave the manager's own, the text is taken all the same.
void VtrEinstellungenAnwenden(CTavero& tavero, const CVtrEinstellungen& einstellungen);
// The substitution manager takes the absence header's and day texts'
// switches, the automatic substitution subject, the counting period and
// the maximum counter per teacher of the stored settings (after a load).
void VtrSchalterAnwenden(CTavero& tavero, const CVtrEinstellungen& einstellungen);
// Factors that are all 0 (none stored) become the manager's defaults
// (CTavero::SetDefaults); the stored statistics-code text and maximum
// counter stay.
void VtrStandardGewichte(CTavero& tavero, const CVtrEinstellungen& einstellungen);
