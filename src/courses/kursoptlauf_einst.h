#pragma once
// The values of the settings dialog of the course optimisation as they are
// shown: read from the course planning's stored settings (a maximum of 0
// shows as 999; settings never saved show the defaults) and stored back
// value by value, only where the user changed one.

#include "courses/kursopt.h"

class CKursPlanung;

struct CKursOptDialogWerte {
    int m_nArt = 0;               // 0..3
    int m_nSchritte = 1;          // 1..9
    int m_nJahrgang = 0;          // grade of the run; 0 = all students
    bool m_bKollision = false;
    int m_nMaxGesamt = 999;
    bool m_bFesteErgaenzen = false;
    int m_nMaxBand = 999;
    bool m_bBaenderJeJahrgang = false;  // not kept with the document
    bool m_bPeriodenRein = false;
    int m_nGleich = 80;           // sliders 0..99
    int m_nMin = 50;
    int m_nMax = 50;
    int m_nWunsch = 0;
    int m_nMarke = 0;

    static constexpr int kMinSchritte = 1;
    static constexpr int kMaxSchritte = 9;
    static constexpr int kSliderMax = 99;
    static constexpr int kOhneGrenze = 999;

    // The values the dialog opens with; the grade is the course planning's.
    static CKursOptDialogWerte Aus(const CKursPlanung& planung);
    // Stores every value that differs from `vorher` (the values the dialog
    // opened with); true when one was stored.
    bool Speichern(CKursPlanung& planung, const CKursOptDialogWerte& vorher) const;
    // The settings of the run: the values as shown (the grade is the
    // run's, not the course planning's).
    [[nodiscard]] CKursOptEinstellungen FuerLauf() const;

    bool operator==(const CKursOptDialogWerte&) const = default;
};
