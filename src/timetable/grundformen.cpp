#include "timetable/grundformen.h"

#include "base/texttabelle.h"

int GrundformTextNummer(int form)
{
    for (const SGrundformText& eintrag : kGrundformTexte) {
        if (eintrag.form == 0) break;
        if (eintrag.form == form) return eintrag.text;
    }
    return kGrundformTexte.front().text;
}

std::string StpEinstTitel(int form)
{
    const int text = GrundformTextNummer(form);
    return LinguaText(text, 1) + " - " + LinguaText(text, 2);
}
