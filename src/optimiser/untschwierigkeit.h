#pragma once
// The placement difficulty of one lesson: the harder a lesson is to place,
// the earlier the optimiser's candidate list tries it. The sum of an
// attribute part, a day part, a slot part, the weights of its classes,
// teachers and rooms and the share of its class groups, scaled by the
// caller's multiplier, capped, and raised by the planner's marks and the
// lesson's digit.

class CKlGruppenTabelle;
class CUnt;

// The parts of the last computation; the caller sets the multiplier before
// the call and reads the current difficulty afterwards.
struct CSchwierigkeitsSatz {
    int m_nAttribut = 0;
    int m_nTag = 0;
    int m_nSlot = 0;
    int m_nElement = 0;
    int m_nGruppe = 0;
    int m_nMultiplikator = 1;
    int m_nAktuell = 0;
};

CSchwierigkeitsSatz& TheSchwierigkeitsSatz();

// The parts the course planning contributes (attribute part, slot part,
// day structure added to the slot part); each gives 0 until the course
// planning registers it.
using SchwierigkeitsTeilFn = int (*)(CUnt& unt);
struct CKursSchwierigkeit {
    SchwierigkeitsTeilFn m_pAttribut = nullptr;
    SchwierigkeitsTeilFn m_pSlot = nullptr;
    SchwierigkeitsTeilFn m_pTagesstruktur = nullptr;
};
// Registers the course planning's parts; returns the ones before.
CKursSchwierigkeit SetKursSchwierigkeit(CKursSchwierigkeit teile);

// The difficulty of the lesson; also left as the current difficulty. May
// fill the lesson's difficulty byte and mark it as weighed with a group.
int GetSchwierigkeit(CUnt& unt);
// The day part: from the largest period figure of the lesson's
// subject-class links against the days of the week.
void GetTagesAnteil(CUnt& unt);
// Some subject-class link of the lesson has reached its subject's weekly
// maximum.
[[nodiscard]] bool HatFachLimit(const CUnt& unt);
// A letter group's share for the lesson (once per lesson, taken out again
// when the lesson holds every class of the group).
void KlaGruppeAddAnteil(CKlGruppenTabelle& gruppe, CUnt& unt);
