#pragma once
// The new school year ("Datei/Neues Schuljahr..."), without widgets: the
// proposed dates of the next year, the length check a school year must
// pass (shared with the school-data window), and the steps that turn the
// open school into the school of the next year. The dialog collects the
// values and answers the questions through the callbacks it hands in.

#include <functional>
#include <string_view>

#include "base/datum.h"

class CHDoc;

// ---- Dates -------------------------------------------------------------------

// The date one year on: 366 days later, then moved by whole days and weeks
// so that it falls on the same weekday and in the same calendar week as
// `datum` (as near as the calendar allows). An empty date stays empty.
CDatum DatumNaechstesJahr(const CDatum& datum);
// The first Monday of the school year in September of `jahr`: the Monday of
// the week of 1 September, one week later when that Monday lies in August.
CDatum ErsterMontagImSeptember(int jahr);

struct SSchuljahrDaten {
    CDatum beginn;
    CDatum ende;
};

// The dates the dialog proposes for the year after `beginn` .. `ende`. For
// "AT": the first Monday in September of the new first day's year, and
// 64 days before the first Monday in September of the year after.
// Otherwise both days moved to the next year, the last day moved back by
// weeks while the year would be too long.
SSchuljahrDaten NeuesSchuljahrVorschlag(const CDatum& beginn, const CDatum& ende, std::string_view land);

// ---- The length of a school year ----------------------------------------------

enum class ESchuljahrLaenge { Gut, ZuKurz, ZuLang };

// Too short when the last day lies less than 13 days after the first, too
// long with more than 366 days counting both ends.
ESchuljahrLaenge PruefeSchuljahrLaenge(const CDatum& beginn, const CDatum& ende);
// The check with its message (15.1 "Schuljahr zu kurz", 15.2 "Schuljahr zu
// lang"); true when the year is accepted.
bool SchuljahrLaengeMelden(const CDatum& beginn, const CDatum& ende);

// ---- The change ------------------------------------------------------------------

// The dialog's values.
struct SNeuesSchuljahrWerte {
    CDatum beginn;
    CDatum ende;
    bool bNeuNummerieren = false;
    bool bFerienLoeschen = false;
    // The period the new year is based on (index; -1: the active one).
    int nBasisPeriode = -1;
};

// What the change asks the user (through the dialog).
struct SNeuesSchuljahrFragen {
    // Database mode: the database's own new-school-year dialog with the
    // new days; true when it ended with OK. None: it ends with OK.
    std::function<bool(const CDatum& beginn, const CDatum& ende)> fnDbDialog;
    // Message 11635.4 "Wollen Sie den Schuljahreswechsel abbrechen?"
    // (Yes/No); none: the box of the message sink.
    std::function<bool()> fnAbbrechenFrage;
    // The wait cursor on (true) and off.
    std::function<void(bool)> fnWarten;
    // The planner's confirmation once the year's length is accepted, before
    // anything changes; false keeps the dialog open. None: confirmed.
    std::function<bool()> fnBestaetigen;
};

enum class ENeuesSchuljahrErgebnis {
    Fertig,      // the school is in the new year; the dialog closes with OK
    Offen,       // nothing changed; the dialog stays open for a correction
    Abgebrochen, // nothing changed; the dialog closes as with Cancel
};

// The command's checks before the dialog: an optimisation runs (10005.1) or
// substitution planning (10005.4), each with its message, or the user lacks
// the right 223 (the rights check's message). True when the dialog may run.
bool NeuesSchuljahrErlaubt();

// The dialog's OK: the length of the year is checked first, so that a
// refused year changes nothing and leaves no database action open; then
// the planner's confirmation; then (database mode) action 223 and the database's dialog, the exams emptied,
// the base period made active, the periods reduced to the whole year,
// substitution planning reset, the Austrian teachers' letters removed, the
// new school year set and the break supervisions adapted, the holidays
// deleted when asked, and the action ended.
ENeuesSchuljahrErgebnis NeuesSchuljahrAnwenden(const SNeuesSchuljahrWerte& werte, const SNeuesSchuljahrFragen& fragen);

// After the dialog ended with OK: the lessons renumbered when asked, the
// Austrian resets for country "AT", and the document's next Save asks for a
// new file name.
void NeuesSchuljahrNachOk(const SNeuesSchuljahrWerte& werte, CHDoc* doc);
