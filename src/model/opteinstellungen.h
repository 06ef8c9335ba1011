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

    char m_cStrategie = 'A';            // "A" to "D"
    int m_nProzentKlassenstunden = 0;   // share of the class periods to place; 0 = 100 %
    int m_nBedingtFixieren = 0;         // "Plan bedingt fixieren", a digit
    int m_nNurFreieTage = 0;            // "Lehrer nur gewünschte freie Tage", a digit
    int m_nRaumKapazitaet = 0;          // "Raumkapazität berücksichtigen", a digit
    int m_nSchritteJePlan = 0;          // optimisation steps per plan
    int m_nPlaeneJeSerie = 0;           // plans per series
    int m_nGewichtLehrer = 0;           // a value of the teacher weighting page
    int m_nGewichtHauptfach = 0;        // a value of the main-subject weighting page
    int m_nErhoehung = 0;               // "Erhöhungs-Prozentsatz"
    bool m_bLehrerZuordnung = false;    // teacher assignment during optimisation
    bool m_bKeinFachfremderTausch = false;  // no swap with a teacher of another subject
    bool m_bTauschGleichstuendig = false;   // swap only lessons of equal periods
    bool m_bTauschJahrgang = false;     // swap only within the year group
    bool m_bDialogSchalter = false;     // a switch of the optimisation control dialog
    // One digit per criterion; the last is the similarity to the previous plan.
    std::string m_strGewichte = std::string(kKriterien, '2');
    // The evaluation's cost of a blocked slot: a slot that must not be used.
    // The default is the evaluation's "impossible" score.
    int m_nSperrKosten = 20000;
    // Room settings of the optimisation; the low four bits are the room
    // exponent (how often a room's base weight is doubled).
    int m_nRaumEinstellung = 0;

    // Turns the weight text into the numeric weights of the record and
    // derives its further values.
    void ApplyGewichtung(CGewichtWerte& werte) const;
};

// The optimisation settings of the program.
COptEinstellungen& TheOptEinstellungen();
