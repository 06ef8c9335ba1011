#pragma once
// Marking days of the school-year calendar by dragging. Every day has a
// state from which the view derives its colour; what a drag does is decided
// from the state of the pressed day, never from a colour, so that two equal
// user colours cannot change the effect.

#include <vector>

#include "base/datum.h"

class CFerien;
class CGru;
class CSchuljKalenderBereiche;

enum class KalTagArt {
    Leer,         // outside the period or in an interruption (white)
    Markiert,     // a day of the period (green)
    AndereWoche,  // a day of the period in a week type the group does not use
                  // (grey)
    Ferien,       // a holiday (underlined)
    Feiertag,     // a public holiday (bold)
    Fokus,        // a day of a focus period (its colour)
};

struct CKalTagZustand {
    KalTagArt m_Art = KalTagArt::Leer;
    int m_nFokus = -1;  // the focus index of a Fokus day
};

// What a drag paints (the effect) and what it restores on days that leave
// the selection. Fokus means the current focus index.
enum class KalMalArt { Leer, Markiert, Ferien, Fokus };
struct CKalZiehen {
    KalMalArt m_Malen = KalMalArt::Markiert;
    KalMalArt m_Zurueck = KalMalArt::Leer;
};

// The state of a day: holidays of list A and public holidays of list B (not
// deleted, not named "."), the ranges, the period and the group's week types.
// In holidays mode the ranges are the holidays.
CKalTagZustand SchuljKalTagZustand(const CSchuljKalenderBereiche& kalender, const CGru* gru,
                                   const std::vector<const CFerien*>& ferien,
                                   const std::vector<const CFerien*>& feiertage, const CDatum& tag);

// The effect of a press on a day of the given state.
CKalZiehen SchuljKalFarbeWaehlen(const CSchuljKalenderBereiche& kalender, const CKalTagZustand& zustand,
                                 const CDatum& tag);

// Applies a drag from `anker` to `ende` to the working copy; false when it
// was refused (61105: an interruption ending outside the period; 61111 in
// holidays mode for a holiday at the period's first or last day).
bool SchuljKalMarkierungAnwenden(CSchuljKalenderBereiche& kalender, const CKalZiehen& ziehen, const CDatum& anker,
                                 const CDatum& ende);
