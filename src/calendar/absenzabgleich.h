#pragma once
// The comparison behind the element absence calendar: which days the
// planner marked, which days the element's absences cover, which runs of
// days were released (absences to shorten or delete) and which runs are
// new (absences to enter), and how one released run changes one absence.

#include <functional>
#include <utility>
#include <vector>

// A run of consecutive days, first and last day numbers included.
using AbsenzLauf = std::pair<int, int>;

// One absence as the comparison sees it: its days and its first and last
// period on them.
struct AbsenzSpanne {
    int m_nVon = 0;
    int m_nBis = 0;
    int m_nStundeVon = 1;
    int m_nStundeBis = 0;
};

// The runs of days from `von` to `bis` for which `abwesend` holds, in day
// order (a run reaching `bis` included).
std::vector<AbsenzLauf> AbsenzLaeufe(int von, int bis, const std::function<bool(int)>& abwesend);

// The days the absences cover, in their order: an absence's first day only
// when it starts with period 1, its last day only when it ends with the
// day's last period (`stundenProTag`).
std::vector<int> AbsenzTage(const std::vector<AbsenzSpanne>& absenzen, int stundenProTag);

// Every day of the marked ranges, range by range.
std::vector<int> MarkierteTage(const std::vector<AbsenzLauf>& bereiche);

// The days of `tage` not in `ohne`, in their order, cut into runs where a
// day is not the day after the previous one.
std::vector<AbsenzLauf> LaeufeOhne(const std::vector<int>& tage, const std::vector<int>& ohne);

// What releasing the days erste..letzte does to an absence von..bis.
struct AbsenzKuerzung {
    enum class Art { Keine, Loeschen, BisSetzen, VonSetzen };
    Art m_eArt = Art::Keine;
    int m_nTag = 0;  // the new to day (BisSetzen) or from day (VonSetzen)
};
AbsenzKuerzung AbsenzKuerzen(int von, int bis, int erste, int letzte);
