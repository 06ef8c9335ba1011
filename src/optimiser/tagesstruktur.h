#pragma once
// CTagesStruktur: the other recomputation of the day-structure marks of
// classes, students and teachers. For every changed day it counts the runs
// of busy, free and main-subject slots of each half-day and marks in the
// element's slot records what one lesson more or fewer there would do:
// open or close a gap, leave a single hour, exceed the consecutive or daily
// main subjects or hours, endanger the lunch break or the rest between two
// days. The day words get the day's morning and afternoon hours.

#include <cstdint>
#include <vector>

#include "base/zeitwunscharray.h"

class CElListe;
class CKlaLe;
class CStpEl;

class CTagesStruktur {
public:
    // RateList options.
    static constexpr int kLast = 0x01;  // the class list's lunch load of the time grid afterwards
    static constexpr int kAlle = 0x02;  // every element and every day

    // Recomputes the changed elements of the list (every one with kAlle)
    // and lets the free-time requests of classes and teachers follow.
    int RateList(CElListe& liste, int optionen);
    // Recomputes the changed days of the element (every day with kAlle).
    void Rate(CStpEl& element, int optionen);
    // Classes, students and teachers (not the left-alone placeholder).
    bool SetElement(CStpEl& element);
    // For a class of a divided class: the group byte of the slot is free or
    // its own part; true for every other element.
    [[nodiscard]] bool IsGroupSlot(int stunde) const;

private:
    // One slot of the span being counted; two sentinel records on each side.
    struct CLauf {
        static constexpr std::uint8_t kBelegt = 0x10;
        static constexpr std::uint8_t kHaupt = 0x20;
        static constexpr std::uint8_t kNach = 0x40;  // after the last hour
        static constexpr std::uint8_t kVor = 0x80;   // before the first hour
        int m_nPeriode = 0;
        int m_nStdVor = 0;
        int m_nStdZur = 0;
        int m_nBelegtVor = 0;
        int m_nBelegtZur = 0;
        int m_nBelegtGes = 0;
        int m_nFreiVor = 0;
        int m_nFreiZur = 0;
        int m_nHauptVor = 0;
        int m_nHauptZur = 0;
        int m_nHauptGes = 0;
        std::uint8_t m_nFlags = 0;
    };

    void Zaehlen(int von, int bis);
    void KlassenPass(int von, int bis);
    void LehrerPass(int von, int bis);
    void LehrerNachlauf();
    void MittagPass(int tag);
    void MittagTest(int s);
    void AMarke(int s);
    void BMarke(int s);
    [[nodiscard]] CLauf& L(int stunde) { return m_aLauf[static_cast<std::size_t>(stunde - m_nVon + 2)]; }
    [[nodiscard]] bool Belegt(int stunde) const;
    [[nodiscard]] bool Hauptfach(int stunde) const;
    [[nodiscard]] bool RandUnt(int stunde) const;

    CStpEl* m_pElement = nullptr;
    CKlaLe* m_pKlaLe = nullptr;
    CZeitwunschArray m_Wuensche;  // the element's requests with its day rules
    char m_cArt = 0;
    int m_nVon = 0;
    std::vector<CLauf> m_aLauf;
    bool m_bRandVorne = false;  // the first hour of the span is an edge-subject lesson
    bool m_bRandHinten = false;
    // The lunch pass of the current day.
    int m_nLuecke = 0;           // LG: free periods of the lunch run
    int m_nNachLuecke = 0;       // the first busy slot after a gap
    bool m_bGrenzeFest = false;  // the border slot of the lunch break is fixed
};

// The day-structure object of the current optimiser context (optimiser/optkontext.h).
CTagesStruktur& TheTagesStruktur();

// The class list, then the teacher list, then the student list with the
// day-structure object; the first with the options, the others without
// kLast. Returns the last list's result.
int RecalcStpAlt(int optionen);
