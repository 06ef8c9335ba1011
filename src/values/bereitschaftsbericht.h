#pragma once
// CBereitschaftsBericht: the report the stand-by views print, also the
// timetable printout of a subject mask: the stand-by plan of one element
// under its name.
//
// Gap: the plan's rows (the stand-by periods of the element's days) come
// with the stand-by planning; until then the report prints the element's
// heading.

#include "report/bericht.h"

class CElement;

class CBereitschaftsBericht final : public CBericht {
public:
    // The standard font and page layout; the page footer "Seite %3d".
    CBereitschaftsBericht();

    // The element whose plan is printed (not owned); none prints nothing.
    void SetElement(const CElement* element) { m_pElement = element; }

    void Aufbauen() override;
    void Abschliessen() override;

private:
    const CElement* m_pElement = nullptr;
    int m_nTitelZelle = 0;
    int m_nKopfTeil = 0;
};
