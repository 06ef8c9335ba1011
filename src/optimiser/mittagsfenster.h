#pragma once
// CMittagsFenster: the lunch-break window of one element on one day. The
// day scans compute it before they scan a day; the lunch-break load of the
// time grid asks it per class and day. All slot values are slot numbers of
// the week, 0 meaning none.

class CStpEl;
class CZeitwunschArray;

class CMittagsFenster {
public:
    // Computes every member for the element and the day. Rewrites the free
    // bit of every slot record of the day from the occupancy on the way.
    // `wuensche`: the element's time requests with its day rules, when the
    // caller has them at hand.
    void Compute(CStpEl& element, int tag, const CZeitwunschArray* wuensche = nullptr);

    int MorgenEnde = 0;        // last slot of the morning half day
    int NachmittagAnfang = 0;  // first slot of the afternoon; 0 without afternoon
    int ErsteStunde = 0;       // first and last slot holding a lesson
    int LetzteStunde = 0;
    int LetzteVormittag = 0;   // last lesson slot up to MorgenEnde
    int ErsteNachmittag = 0;   // first lesson slot from NachmittagAnfang
    int ErsteBelegt = 0;       // first and last slot holding a lesson or asking +3
    int LetzteBelegt = 0;
    int LetzteBelegtVormittag = 0;
    int ErsteBelegtNachmittag = 0;
    int HatEinstellung = 0;    // the element has lunch settings
    int FreiVon = 0;           // the free stretch found inside the window
    int FreiBis = 0;
    int Von = 0;               // the window itself
    int Bis = 0;
    int Halbtag = 0;           // only one half day holds lessons, or the split moved
    int HalbtagWunsch = 0;     // the same, counting +3 requests as busy
    int Global = 0;            // the window is the school-wide lunch setting
    int PeriodeVon = 0;        // the window as periods of the day
    int PeriodeBis = 0;
    int Vormittage = 0;        // lessons up to MorgenEnde and after it
    int Nachmittage = 0;

private:
    // Moves the school-wide split towards the lessons; 1 when it moved.
    int ShiftSplit(const CStpEl& element, int tag, int erste, int letzte);
    void FindFreeRun(const CStpEl& element);
    [[nodiscard]] int Wunsch(const CStpEl& element, int stunde) const;

    const CZeitwunschArray* m_pWuensche = nullptr;
};

// The lunch-break window of the current optimiser context (optimiser/optkontext.h).
CMittagsFenster& TheMittagsFenster();

// The element is free at the slot: no lesson; a class or student also free
// in its level group, a student also at its class.
[[nodiscard]] bool MittagIstFrei(const CStpEl& element, int stunde);
