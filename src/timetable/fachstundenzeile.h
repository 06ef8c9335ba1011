#pragma once
// The line records of the subject-hours list: one per subject and partner
// element of a lesson, and the totals per subject, per subject group and
// for the element, which add lines up (Addiere).

#include <cstdint>
#include <string>
#include <vector>

class CUnt;
struct CUntStd;

// A lesson of the element with what the list reads of it.
struct CFachStundenUnt {
    CUnt* pUnt = nullptr;
    int nJahrEinheiten = 0;       // placed periods in the range
    bool bJahrHalb = false;       // and a half
    int nSollJahrStd = 0;         // required-year periods
    int nSollJahrZeit = 0;        // required-year time in 5-minute units
    std::vector<std::uint16_t> aStunden;  // slots of its placements in the range
    std::vector<CUntStd*> apStd;
};

struct CFachStundenZeile {
    // Addiere modes.
    static constexpr int kSollJahr = 1;       // the required-year values are added
    static constexpr int kOhneGezeigte = 2;   // lines already shown above are left out
    static constexpr int kJeUnterricht = 4;   // required-year values once per lesson (largest)

    // Adds a line (or a total) into this total record.
    void Addiere(const CFachStundenZeile& z, int modus);
    // The total's values back to 0; the texts stay.
    void Leeren();

    std::string strFach;
    std::string strPartner;
    std::string strGruppe;
    CUnt* pUnt = nullptr;
    int nEinheiten = 0;   // placed-year units and halves
    int nHalbe = 0;
    int nSollJahrStd = 0;
    int nSollJahrZeit = 0;  // 5-minute units
    int nSollWoche = 0;     // weekly required in half periods (minute timetable: 5-minute units)
    int nVplWoche = 0;      // weekly placed in half periods (minute timetable: 5-minute units)
    std::vector<std::uint16_t> aStunden;  // sorted slots (minute timetable: none)
    std::vector<CUntStd*> apStd;          // the placement of each slot (minute timetable: by day and start)
    int nMaxSoll = 0;       // largest weekly values over the lines of the lesson
    int nMaxVpl = 0;
    // Lessons with their largest required-year values (subject totals).
    std::vector<int> aUntNr;
    std::vector<int> aUntJahrStd;
    std::vector<int> aUntJahrZeit;
    bool bLetzteFach = true;
    bool bMehrere = false;
    bool bLetzteGruppe = false;
    bool bZaehlt = true;
    bool bSchonOben = false;
    bool bSchonImFach = false;
};
