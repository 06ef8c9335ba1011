#pragma once
// CWertSumme: the value totals of one element (subject, class, teacher or
// room) over its lessons: weekly periods, value, annual value and the value
// of open lines, as the input forms, value lists and statistics show them.
// One object belongs to the window that shows an element or is made for one
// computation. Also the counts of rooms and teachers of the statistics.

#include <vector>

#include "model/wertsummebasis.h"

class CElement;
class CFa;
class CLe;
class CUnt;

// What the totals read of the window they belong to; the shell's windows
// implement it.
class CWertFenster {
public:
    virtual ~CWertFenster() = default;
    // The element the window shows; may be null.
    [[nodiscard]] virtual CElement* GetWertElement() const = 0;
    // The lessons the window lists when it is the lesson window of its
    // class or teacher; null for any other window.
    [[nodiscard]] virtual const std::vector<CUnt*>* GetUntFensterListe() const = 0;
};

class CWertSumme : public CWertSummeBasis {
public:
    // SummeLehrer flag: only the teachers of this school.
    static constexpr int kNurEigeneSchule = 0x01;

    CWertSumme() = default;

    // All totals of the element (of the window's element without one).
    void Rechnen(CElement* element);
    // The subject's weekly periods and its teachers' values.
    void RechnenFa(CFa* fa);
    // m_nOffen: the value of the "?" lines the teacher may teach.
    void RechnenLeKopplung(CLe* le);
    // The sum of all teachers' values, each at least its target and rounded
    // to a whole hundred.
    int SummeLehrer(int flags);

    CWertFenster* m_pFenster = nullptr;  // not owned; may be null
    // A teacher's value of its lessons ignored in the timetable (they count
    // in m_nWert as well); 1/100000 units.
    int m_nIgnoriert = 0;
};

// Rooms whose marker character is above '0'.
int ZaehleRaeume();
// Teachers with at least one lesson.
int ZaehleLehrer();
