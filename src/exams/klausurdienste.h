#pragma once
// What the exams ask of the substitution planning: the removal of an exam's
// substitutions, the renumbering of an exam's substitutions, and the
// timetable entries of a day and period as the substitution planning sees
// them. The substitution planning registers itself here; without it an
// exam has no substitutions and no timetable entries are found.

#include <vector>

class CElement;
class CFa;
class CLe;
class CUnt;

// One timetable entry at a day and period: one coupling line of a lesson
// of a teacher (a substitution entry has no lesson).
struct CStundenEintrag {
    CUnt* pUnt = nullptr;   // not owned
    CLe* pLehrer = nullptr;  // not owned
    CFa* pFach = nullptr;    // not owned
    int nArt = 0;            // 0 as planned, 1/3 changed by substitution planning, 2 a substitution;
                             // bit 0x100 on a kind 3: the teacher still gives the lesson
    CElement* pRaum = nullptr;            // the line's (or the substitution's) room; not owned
    std::vector<CElement*> apKlassen;     // the line's (or the substitution's) classes; not owned
    // Substitution planning changed the lesson there (kind 1 or 3).
    [[nodiscard]] bool IsSonderfall() const { return (nArt & 0xFF) == 1 || (nArt & 0xFF) == 3; }
};

class IKlausurDienste {
public:
    virtual ~IKlausurDienste() = default;
    // Removes the substitutions that belong to the exam number.
    virtual void KlausurEntfernen(int klausurNr) = 0;
    // The substitutions of exam number `alt` at the day, at a period from
    // `von` to `bis` and, when `fach` is given, of that subject take `neu`.
    virtual void KlausurNummerAendern(int alt, int neu, int tag, int von, int bis, const CFa* fach) = 0;
    // The teacher's lessons at the day and period become cancellations.
    virtual void EntfallAnlegen(int tag, int stunde, CUnt* unt, CLe* lehrer) = 0;
    // Appends the timetable entries of the day and period, in teacher order.
    virtual void SammleStundenEintraege(int tag, int stunde, std::vector<CStundenEintrag>& eintraege) = 0;
};

// The registered services, or null.
IKlausurDienste* GetKlausurDienste();
IKlausurDienste* SetKlausurDienste(IKlausurDienste* dienste);
