#include "planning/totaldiag_woche.h"

#include "base/datum.h"
#include "base/schuljahrbasis.h"
#include "base/zeitbereich.h"

CZeitbereich& DiagnoseWoche()
{
    // Gap: the planning diagnosis keeps this week with its own date ranges.
    static CZeitbereich woche;
    return woche;
}

void DiagnoseWocheEinpassen(CZeitbereich& woche)
{
    const CSchuljahrBasis& jahr = AktuellesSchuljahr();
    const int erster = woche.m_Von.GetTag();
    const bool drin = erster != 0 && erster >= jahr.GetBeginn().GetTag() && erster <= jahr.m_Ende.GetTag() &&
                      woche.m_Bis.GetTag() - erster == 6;
    if (!drin) DiagnoseWocheSetzen(woche, jahr.GetBeginn().GetTag());
}

void DiagnoseWocheSetzen(CZeitbereich& woche, int tag)
{
    CDatum montag = CDatum::FromTag(tag);
    montag.ToWochenAnfang();
    woche.m_Von = montag;
    woche.m_Bis = CDatum::FromTag(montag.GetTag() + 6);
    woche.SetAllWeekTypes();
    woche.ClearTeilbereiche();
    woche.Recount();
}

std::string DiagnoseGrundText(int /*code*/)
{
    // Gap: the texts come from the planning diagnosis's not-placed reason table.
    return {};
}
