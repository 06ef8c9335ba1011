#pragma once
// CTagesZaehler: the day counters of the substitution accounting for one
// teacher (or another class, teacher or room): reset, then computed day by
// day. For a day they give the periods the element is due to teach, the
// periods that were cancelled, the substitution periods added and, for a
// teacher, the value correction (in 1/1000 units).
//
// The value correction is the sum of the teacher's value corrections dated
// that day; the element is absent when an absence of the absence list names
// it and covers the day and no lesson or substitution counts. The day's
// substitutions and cancelled periods are the registered substitution
// counter's.

class CLe;
class CStpEl;

class CTagesZaehler {
public:
    // The target of a day that does not count (a free day of the calendar).
    static constexpr int kZaehltNicht = -1;

    void Reset();
    // The counters of day number `tag` for the teacher; `frei`: the calendar
    // marks the day as free.
    void Rechnen(const CLe& lehrer, int tag, bool frei);
    // The same for a class, teacher or room, without a value correction.
    void Rechnen(const CStpEl& element, int tag, bool frei);

    int m_nSoll = 0;         // periods due, kZaehltNicht when the day does not count
    int m_nVertretungen = 0; // substitution periods
    int m_nEntfall = 0;      // cancelled periods
    int m_nKorrektur = 0;    // value correction, 1/1000 units
    bool m_bAbwesend = false; // the element is absent and teaches nothing that day

    // The element has a counted lesson or substitution that day.
    [[nodiscard]] bool HatUnterricht() const { return m_nSoll - m_nEntfall + m_nVertretungen > 0; }
};

// The periods of the element's timetable on weekday `wochentag` (day of the
// time grid from 1); 0 for a day the grid does not teach.
[[nodiscard]] int LehrerStundenAmTag(const CStpEl& element, int wochentag);
