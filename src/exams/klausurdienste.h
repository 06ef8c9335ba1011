#pragma once
// What the exams ask of the substitution planning: the removal of an exam's
// substitutions, the renumbering of an exam's substitutions, and the
// timetable entries of a day and period as the substitution planning sees
// them. The substitution planning registers itself here; without it an
// exam has no substitutions and no timetable entries are found.

#include <vector>

#include "model/stundeneintrag.h"

class CElement;
class CFa;
class CLe;
class CUnt;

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
