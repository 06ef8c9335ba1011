#pragma once
// CVtrEinstellungen: the settings of the substitution planning that travel
// with the data file ("AA30" and "AA54"): what the counting counts, the
// option bytes, the table of substitution states, eleven further values, a
// text, two percentages and two counter limits, the counting period, the
// maximum counter, the absence header's switches and the automatic
// substitution subject, and thirteen small digits.
// The substitution planning owns their meaning; until it exists this record
// holds them so that a file keeps them from read to save.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct CVtrEinstellungen {
    // The working mode of the saved file was substitution planning ("AA30"
    // column 5 "2"); cleared before every file is read.
    bool m_bVertretungsModus = false;

    // The counting page.
    bool m_bPausenaufsichtenZaehlen = false;  // "Pausenaufsichten"
    bool m_bStundenMinuten = false;           // counts shown as "Stunden:Minuten"
    bool m_bBetreuungenHalb = false;          // "Betreuungen halb zählen"
    bool m_bEntfallNurMitGrund = false;       // cancellations only for absences with a reason
    bool m_bZaehleVertretungen = true;        // "Vertretungen"
    bool m_bZaehleSondereinsaetze = true;     // "Sondereinsätze"
    bool m_bZaehleFreisetzungen = true;       // "Freisetzungen"
    bool m_bZaehleEntfaelle = true;           // "Entfälle"
    bool m_bZaehleWerte = false;              // count in values instead of periods
    int m_nPausenEinstellungen = 1;           // a count of the break-supervision settings (0-9)
    bool m_bZaehleBezahlte = false;           // "bezahlte Vertretungen"

    // The option bytes: the planning options (bits 3 to 7 are stored), a
    // second byte (bits 6 and 7), a further byte and a third byte (bits 2
    // and 3).
    std::uint8_t m_nOptionen = 0;
    std::uint8_t m_nOptionen2 = 0;
    std::uint8_t m_nOptionenWeitere = 0;
    std::uint8_t m_nOptionen3 = 0;

    // One character per substitution state the counting uses.
    std::string m_strZustaende;
    // Seven 16-bit values of the settings and a text.
    std::array<std::uint16_t, 7> m_aWerte{};
    std::string m_strText;
    // Two percentages (30-300) and two counter limits (-1 = none, up to 9999).
    int m_nProzent1 = 100;
    int m_nProzent2 = 100;
    int m_nZaehlerGrenze1 = -1;
    int m_nZaehlerGrenze2 = -1;
    // The settings of the pages that the substitution manager works with
    // (CTavero): the counting period (0 day, 1 week, 2 month, 3 school
    // year), the maximum counter per teacher, the switches of the absence
    // header and the day texts (the manager's m_Flags3 bits 3 to 7) and the
    // automatic substitution subject.
    int m_nZaehlZeitraum = 1;
    int m_nMaxZaehler = 10;
    std::uint8_t m_nKopfSchalter = 0;
    bool m_bFachAutomatisch = false;

    // Thirteen small settings, 0-9 ("AA54").
    std::array<std::uint8_t, 13> m_aZiffern{};

    // The state table as a field text: ',', ';' and '~' become ':'.
    [[nodiscard]] std::string ZustaendeText() const;
    // The table from a field text: one state per character.
    void SetZustaendeText(std::string_view text);
};

// The one record of the program.
CVtrEinstellungen& TheVtrEinstellungen();
