#pragma once
// A lesson's placements and the occupancy cells of its elements must agree:
// every registered placement stands in the cell of each of its classes,
// teachers, students and rooms at its slot, and a cell names only lessons
// that have a registered placement there with that element.
//
// CUntZellAbgleich is the one way a change of a lesson's weekly periods,
// coupling lines, classes, teachers, students, rooms or placements reaches
// the cells (the hours field, coupling and decoupling, splitting, the serial
// change, the edit buffer, imports, undo and redo all pass through it): made
// before the change, it notes the cells the lesson's registered placements
// hold; when it ends (Abschliessen or the destructor) the lesson releases the
// cells of the periods and elements it lost and registers those it gained.
// Guards for one lesson may nest; the outermost one compares.
//
// UntZellenPruefen finds every disagreement between lessons and cells;
// UntZellenMelden reports them as lines of the data analysis, and
// UntZellenNeuAufbauen builds every cell again from the lessons (the data
// file reader does after every load).

#include <string>
#include <vector>

#include "model/untzelle.h"

class CStpEl;
class CUnt;

class CUntZellAbgleich {
public:
    explicit CUntZellAbgleich(CUnt& unt);
    ~CUntZellAbgleich();
    CUntZellAbgleich(const CUntZellAbgleich&) = delete;
    CUntZellAbgleich& operator=(const CUntZellAbgleich&) = delete;

    // Releases and registers the cells that changed (once; the destructor
    // does it when no one did).
    void Abschliessen();

private:
    CUnt* m_pUnt;
    bool m_bAussen;  // the outermost guard of the lesson: it compares
    bool m_bFertig = false;
    std::vector<SUntZelle> m_aVorher;
};

// Whether the lesson's placements belong in the cells: not in the minute
// timetable, the copy of the active period, and a validity range that shares
// the current one (a lesson without a range always does).
[[nodiscard]] bool UntInZellen(const CUnt& unt);

// One disagreement: the cell of `element` at `stunde` names `unt` although
// the lesson has no registered placement there with the element
// (`zelleOhneStunde`), or the lesson's registered placement there has the
// element but its cell does not name the lesson.
struct SUntZellFehler {
    CUnt* unt = nullptr;
    CStpEl* element = nullptr;
    int stunde = 0;
    bool zelleOhneStunde = false;
};

// Every disagreement of the lessons of the lesson list with the cells of the
// classes, teachers, rooms and students, in list order.
[[nodiscard]] std::vector<SUntZellFehler> UntZellenPruefen();
// The element, the slot's name and what disagrees, for a message line.
[[nodiscard]] std::string UntZellFehlerText(const SUntZellFehler& fehler);
// Reports each disagreement (at most 20) as an automatic message 10146
// ("Unterricht und Stundenplan stimmen nicht überein:") about its lesson;
// returns the number found.
int UntZellenMelden();
// Every cell of the classes, teachers, rooms and students is emptied (their
// fixed and closed marks stay) and every lesson that belongs in the cells
// registers its placements again.
void UntZellenNeuAufbauen();

// "Unterricht und Stundenplan stimmen nicht überein:" /
// "Der Stundenplan wurde aus den Unterrichten neu aufgebaut."
inline constexpr int kMeldungUntZellen = 10146;
