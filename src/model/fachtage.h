#pragma once
// How a class's hours of one subject stand on the days of the week, as a
// planner reads the plan: a day with the subject in two runs of periods (a
// double and a single, two singles apart) has it twice; so has a day whose
// one run is longer than the lessons ask (a pair where no double period is
// allowed, three where a double is), and a day with a pair beyond the
// lessons' maximum of double periods. Subjects that may stand several times
// a day, and lessons in blocks of their own length, count nothing. A
// lesson's own hours give its pairs over the maximum: the days on which two
// of them stand side by side, beyond the lesson's maximum of double periods.
// The plan check and the optimiser's compaction count with it.

#include <span>

class CFachTagZaehler;
class CUnt;
class CZeitraster;

// The runs of one subject's hours on one day, given slot by slot in order.
class CFachTagLauf {
public:
    // An hour at the slot; the same slot again counts once. A run breaks
    // at the first period of a half-day.
    void Stunde(int slot, bool halbtagAnfang)
    {
        if (slot == m_nLetzte) return;
        if (slot == m_nLetzte + 1 && !halbtagAnfang && m_nStunden > 0) {
            ++m_nLauf;
        } else {
            ++m_nLaeufe;
            m_nLauf = 1;
        }
        if (m_nLauf > m_nLaengster) m_nLaengster = m_nLauf;
        m_nLetzte = slot;
        ++m_nStunden;
    }
    [[nodiscard]] int Stunden() const { return m_nStunden; }
    [[nodiscard]] int Laeufe() const { return m_nLaeufe; }
    [[nodiscard]] int Laengster() const { return m_nLaengster; }

private:
    int m_nLetzte = -2;
    int m_nStunden = 0;
    int m_nLaeufe = 0;
    int m_nLauf = 0;
    int m_nLaengster = 0;
};

// What the class's lessons of the subject ask.
struct CFachTagRegel {
    int nDoppelMax = 0;        // the lessons' maximum of double periods, summed
    bool bBlockListe = false;  // a lesson of it has a list of blocks: any run length
    bool bAusgenommen = false; // several times a day allowed, or in blocks only
};

// The day has the subject twice: two runs or more, or a run longer than
// the lessons ask (a pair when no double is allowed).
[[nodiscard]] bool FachTagZweimal(const CFachTagLauf& tag, const CFachTagRegel& regel);

struct CFachTage {
    int nZweimal = 0;       // days with the subject twice (pairs over the maximum included)
    int nUeberMaximum = 0;  // days with a pair beyond the maximum of double periods
    CFachTage& operator+=(const CFachTage& other)
    {
        nZweimal += other.nZweimal;
        nUeberMaximum += other.nUeberMaximum;
        return *this;
    }
};

// The days with a pair (or a longer run) of the lesson's own hours beyond
// the maximum; none for a lesson whose pairs are free: one without a class
// or subject, whose runs its blocks ask for, or that may stand several
// times a day.
[[nodiscard]] int PaareUeberMaximum(std::span<const CFachTagLauf> tage, int doppelMax);
[[nodiscard]] bool PaareFrei(const CUnt& unt);
[[nodiscard]] int PaareUeberMaximum(const CUnt& unt, const CZeitraster& raster);

// The week of one class and subject, one entry per day.
[[nodiscard]] CFachTage FachWoche(std::span<const CFachTagLauf> tage, const CFachTagRegel& regel);
// The week of a class's subject counter as it stands (its occupied slots).
[[nodiscard]] CFachTage FachWoche(const CFachTagZaehler& zaehler, const CZeitraster& raster);
// The subjects twice summed over the current school's classes and the
// counters of their subjects (lessons without a subject count nothing), the
// pairs over the maximum over the lessons of the plan list.
[[nodiscard]] CFachTage FachTageImPlan();
