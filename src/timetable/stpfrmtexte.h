#pragma once
// The texts of a timetable window's header form, computed from the window's
// layout: the element title and the frame's title, the weekly and open
// hours, the description lines, the selected cell's slot text, the shown
// range with its week texts, and the stepping of the shown week or day.

#include <array>
#include <string>

#include "base/datum.h"

class CStpEl;
class CStpLayout;

// The range part of the header form.
struct CStpFrmDatum {
    CDatum erster;            // first and last day shown
    CDatum letzter;
    std::string strBereich;   // range text (10185)
    std::string strWoche;     // week text (10186)
    bool bWahlZeigen = false; // the date picker and the week spin are shown
};

// The shown element's title: a class's group text first, then short name,
// " - ", long name. Empty without an element.
std::string StpFrmElementTitel(const CStpLayout& layout);
// The frame's title: the element title, two blanks, "Stundenplan"; for
// format numbers above 90 also " - ", name, two blanks and the format's text.
std::string StpFrmFensterTitel(const CStpLayout& layout);
// The planned weekly hours of the shown element with "Wochenstunden".
std::string StpFrmWochenstunden(const CStpLayout& layout);
// The open hours with "Nicht verplante Std."; for a room with a capacity
// "Raum-Kapazität: n".
std::string StpFrmOffeneStunden(const CStpLayout& layout);
// The element's text, its description's long name and a class's further
// text, each in the next free line; empty texts are skipped.
std::array<std::string, 3> StpFrmBeschreibung(const CStpEl* element);
// The range and week texts, and whether the date picker is shown.
CStpFrmDatum StpFrmDatumTexte(const CStpLayout& layout);
// The text of the filter button: "Nur Elem. mit Vertr.-Plng." in an
// overview of classes or teachers during substitution planning without a
// comparison; else "Nur geänderte Pläne". `vertretung` is set in the first
// case.
std::string StpFrmFilterText(const CStpLayout& layout, bool vergleich, bool& vertretung);
// The first day after a week (or day) step of `schritte`; the empty date
// when the step leaves the school year. A day step of one over a free day
// goes on in the same direction.
CDatum StpFrmSchritt(const CStpLayout& layout, int schritte);
// The calendar week (ISO) of the date.
int StpFrmKalenderwoche(const CDatum& datum);
// The help topic of a control of the header form (its id); the form's own
// topic for a control without one.
int StpFrmHilfeThema(int control);
// Substitution planning is on (the working mode or its services).
bool StpFrmVertretung();
