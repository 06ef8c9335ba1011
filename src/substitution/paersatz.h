#pragma once
// The supervision substitutions of date planning as the break supervision
// looks them up in the substitution manager: a teacher's supervision or
// stand-by substitution at a date and period, a corridor's at a date and
// break, and how many supervision substitutions a teacher gives on a date.

class CElement;
class CVertretung;

// The teacher's supervision substitution (one with a corridor) at day
// number `datum` and period (break) `stunde`; null when none.
[[nodiscard]] CVertretung* FindPaVertretung(const CElement* lehrer, int datum, int stunde);
// The teacher's stand-by substitution at the date and period; null when none.
[[nodiscard]] CVertretung* FindBereitschaftVertretung(const CElement* lehrer, int datum, int stunde);
// The corridor's supervision substitution at the date and break; null when
// none.
[[nodiscard]] CVertretung* FindGangVertretung(const CElement* gang, int datum, int pause);
// The supervision substitutions the teacher gives on the date.
[[nodiscard]] int ZaehlePaVertretungen(const CElement* lehrer, int datum);
// The supervision substitutions the teacher gives in the school year
// (cancelled ones left out).
[[nodiscard]] int GetPaJahresZaehler(const CElement* lehrer);

// A supervision substitution of the corridor at the date and break for the
// supervision's teacher, without substitute; the manager is told of it.
CVertretung& PaVertretungAnlegen(CElement* gang, CElement* lehrer, int datum, int pause);

// A lesson of the teacher moved to period `stunde` of the date takes the
// teacher away from the supervision in the break before it: when the
// teacher supervises a corridor there and no supervision substitution
// exists yet, one is made for that corridor and break (without substitute),
// after the question 22231 when `fragen` is set. The new record, or null.
CVertretung* PaVerlegungVertreten(CElement* lehrer, int datum, int stunde, bool fragen);
