#pragma once
// CBereitschaftsBericht: the report the stand-by views print, also the
// timetable printout of a subject mask: the stand-by plan of one element
// under its name, one line per weekday that holds stand-by duties of the
// element (lessons marked as stand-by of the active planning period): the
// day and its periods; for an element other than a teacher each period
// names its teachers.

#include <string>
#include <vector>

#include "report/bericht.h"

class CElement;

// One line of the plan.
struct CBerPlanZeile {
    int nTag = 0;             // weekday of the time grid
    std::string strTag;       // its name
    std::string strStunden;   // "3, 5" or "3 (Hugo), 5 (Maier, Schmidt)"
};

class CBereitschaftsBericht final : public CBericht {
public:
    // The standard font and page layout; the page footer "Seite %3d".
    CBereitschaftsBericht();

    // The element whose plan is printed (not owned); none prints nothing.
    void SetElement(const CElement* element) { m_pElement = element; }

    // The lines of the element's plan, by weekday.
    [[nodiscard]] static std::vector<CBerPlanZeile> PlanZeilen(const CElement& element);

    void Aufbauen() override;
    void Abschliessen() override;

private:
    const CElement* m_pElement = nullptr;
    int m_nTitelZelle = 0;
    int m_nKopfTeil = 0;
    int m_nPlanTeil = 0;
    int m_nTagZelle = 0;
    int m_nStundenZelle = 0;
};
