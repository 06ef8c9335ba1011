#pragma once
// The teacher proposals of the stand-by planning (kind 'B'), of the break
// supervision (kind 'P') and of substitutions (kind 'V'): every teacher
// rated for the stand-by duty at the stand-by window's current cell, for the
// supervision at the break-supervision window's current cell, or for the
// program's current substitution, the best first. The rating is
// the one the automatic assignment of that window uses; a teacher who cannot
// take the duty comes last. The list holds the texts the proposal window
// shows: a heading, the column headings and one row of texts per teacher.

#include <cstdint>
#include <string>
#include <vector>

#include "values/levorschlageintrag.h"

class CBereitschaften;
class CPaDaten;
class CVertretung;

struct CLeVorschlagZeile {
    // Teacher, target and actual value; colour flag 1: the teacher holds a
    // duty at the cell already, colour flag 2: the teacher cannot take it;
    // the in-lesson flag: the teacher of the current duty.
    CLeVorschlagEintrag eintrag;
    std::int32_t nWert = 0;  // the rating: smaller is better
    std::vector<std::string> aTexte;  // one per column
};

struct CLeVorschlagListe {
    char cArt = 0;
    std::string strTitel;  // what the teachers are proposed for
    std::vector<std::string> aKopf;
    std::vector<CLeVorschlagZeile> aZeilen;
};

// Stand-by duties: the teachers of the model's rows (placeholder teachers
// "?..." left out) for a duty at the current day and period. Columns:
// teacher, rating, duties that weekday, duties in the week, maximum,
// target, actual, actual minus target.
[[nodiscard]] CLeVorschlagListe BerLehrerVorschlaege(CBereitschaften& ber);
// Break supervisions: the supervision at the window's current cell (of the
// current corridor, or of the current teacher in the teacher view) becomes
// the working supervision; the teachers that the optimisation rates (not
// deleted, not ignored, not "?") are rated for it, the supervision's own
// teacher as assigned; a break before the teacher's first or after the
// last lesson of the day costs its weight as well. Columns: teacher,
// rating, supervisions that weekday, supervision minutes, maximum minutes,
// the rules the teacher misses, target, actual, actual minus target. No
// rows when the cell holds no supervision.
[[nodiscard]] CLeVorschlagListe PaLehrerVorschlaege(CPaDaten& daten);
// Substitutions (kind 'V'): every teacher (not deleted, not ignored, not
// "?...") for the record's lesson at its day and period. Those who are free
// there (CVertretung::CheckVertreter: no lesson of their own, not absent,
// no other substitution) come first, fewer substitutions counted so far
// before more; the others last in their order. The record's substitute is
// marked as the current one. Columns: teacher, substitutions counted, target,
// actual, actual minus target. No rows without a record.
[[nodiscard]] CLeVorschlagListe VtrLehrerVorschlaege(const CVertretung* vertretung);
// By kind letter, on the school's models ('V': the program's current
// substitution); an empty list for other letters.
[[nodiscard]] CLeVorschlagListe LehrerVorschlagListe(char art);

namespace levorschlag {
// The teacher's cell text: in parentheses for the current duty's teacher.
[[nodiscard]] std::string LehrerText(const CLeVorschlagEintrag& eintrag);
// Appends target, actual and their difference (two decimals) to the row.
void WerteAnhaengen(CLeVorschlagZeile& zeile);
// The headings of those three columns.
void WerteKopfAnhaengen(std::vector<std::string>& kopf);
// Possible rows by rating (equal ones keep their order), then the others
// in their order.
void Sortieren(std::vector<CLeVorschlagZeile>& zeilen);
}  // namespace levorschlag
