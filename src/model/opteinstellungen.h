#pragma once
// COptEinstellungen: the settings of the automatic optimisation that the
// school keeps with its data: the strategy, how much to place, the steps
// and plans of a run, the weighting values, the teacher-assignment and swap
// switches and the weights of the 38 optimisation criteria. The data file
// carries them in its header; the optimiser and its pages use them.

#include <string>

struct CGewichtWerte;

struct COptEinstellungen {
    static constexpr int kKriterien = 38;
    static constexpr char kStufeNeu = '1';       // the level of every goal in new settings
    static constexpr char kStufeFehlend = '2';   // the level of a position a stored text leaves out
    static constexpr int kGrenzstundeMax = 24;   // the limit period's largest value
    static constexpr int kMaxLetzteVormittagMax = 99;  // two digits in the data file

    char m_cStrategie = 'A';            // "A" to "D"
    int m_nProzentKlassenstunden = 0;   // share of the class periods to place; 0 = 100 %
    int m_nBedingtFixieren = 0;         // "Plan bedingt fixieren", a digit
    int m_nNurFreieTage = 0;            // "Lehrer nur gewünschte freie Tage", a digit
    int m_nRaumKapazitaet = 0;          // "Raumkapazität berücksichtigen", a digit
    int m_nSchritteJePlan = 0;          // optimisation steps per plan
    int m_nPlaeneJeSerie = 0;           // plans per series
    // The most lessons a teacher should have in the last morning period
    // (0 = no limit), entered on the second teacher weighting page.
    int m_nMaxLetzteVormittag = 0;
    // The limit period of the main-subject rules (0 = off), entered on the
    // main-subject weighting page.
    int m_nGrenzstunde = 0;
    int m_nErhoehung = 0;               // "Erhöhungs-Prozentsatz"
    bool m_bLehrerZuordnung = false;    // "Keine Optimierung der Zuordnung": no teacher assignment
    bool m_bKeinFachfremderTausch = false;  // no swap with a teacher of another subject
    bool m_bTauschGleichstuendig = false;   // swap only lessons of equal periods
    bool m_bTauschJahrgang = false;     // swap only within the year group
    bool m_bDialogSchalter = false;     // a switch of the optimisation control dialog
    // One level character ('0' to '5') per criterion; the last is the
    // similarity to the previous plan. New settings weigh every goal 1.
    std::string m_strGewichte = std::string(kKriterien, kStufeNeu);
    // The evaluation's cost of a blocked slot: a slot that must not be used.
    // The default is the evaluation's "impossible" score.
    int m_nSperrKosten = 20000;
    // Room settings of the optimisation; the low four bits are the room
    // exponent (how often a room's base weight is doubled).
    int m_nRaumEinstellung = 0;

    // The percent to plan as it is kept: 1..98, or 0 for all hours (also
    // for 99 and more, which mean all hours, and for anything negative).
    [[nodiscard]] static constexpr int ProzentZuVerplanen(int prozent) { return prozent >= 1 && prozent < 99 ? prozent : 0; }

    // Turns the weight text into the numeric weights of the record and
    // derives its further values.
    void ApplyGewichtung(CGewichtWerte& werte) const;
};

// The optimisation settings of the program.
COptEinstellungen& TheOptEinstellungen();
