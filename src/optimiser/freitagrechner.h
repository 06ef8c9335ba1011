#pragma once
// CFreiTagRechner: the day-request adjustment of classes and teachers. A
// soft request (code 2 or 3) for a free day, morning or afternoon on a day
// whose part holds no lesson becomes a hard one (code 1) and closes the
// slots of that part; a request on a part that holds lessons moves to the
// cheapest other day.

#include <cstdint>

class CKlaLe;

class CFreiTagRechner {
public:
    // Mode bits.
    static constexpr int kAbwechselnd = 0x01;    // every second element, alternating between calls
    static constexpr int kNichtSchliessen = 0x04;  // requests stay soft, no slot is closed
    static constexpr int kBelegtTeuer = 0x08;    // a day part with a lesson is never a replacement
    // Conflict kinds.
    static constexpr int kKonfliktTag = 1;
    static constexpr int kKonfliktVormittag = 2;
    static constexpr int kKonfliktNachmittag = 4;

    // Applies the rules to the teachers, then the classes (mode bit 0:
    // every second element from the start index).
    void Adjust(int modus);
    void Apply(CKlaLe& element);
    // The day the conflicting request moves to; 0 when none.
    int FindErsatzTag(CKlaLe& element);

    int m_nModus = 0;
    int m_nKonfliktTag = 0;   // the day of the conflicting request
    int m_nKonflikt = 0;      // its kind
    int m_nZaehler = 1;       // rotating tie-break, 1 .. days - 1
    int m_nAufrufe = 0;       // calls with mode bit 0
    int m_nStart = 0;         // start index of the alternating walk
};
