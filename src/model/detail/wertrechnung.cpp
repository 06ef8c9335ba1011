#include "model/detail/wertrechnung.h"

#include <algorithm>

#include "base/schuljahrbasis.h"
#include "model/zeitraster.h"

namespace wertrechnung {

int Wochentypen() { return AktuellesSchuljahr().m_nWochenTypen; }

bool SchraenktWochentypenEin(const CZeitbereich& bereich)
{
    return Wochentypen() >= 2 && bereich.CountWeekTypes() < Wochentypen();
}

double WochentypAnteil(const CZeitbereich& bereich)
{
    if (!SchraenktWochentypenEin(bereich)) return 1.0;
    return static_cast<double>(bereich.CountWeekTypes()) / Wochentypen();
}

CZeitbereich Gezaehlt(const CZeitbereich* bereich)
{
    CZeitbereich kopie = bereich != nullptr ? *bereich : CZeitbereich();
    kopie.Recount();
    return kopie;
}

int TageProWoche() { return std::max(TheZeitraster().GetTage(), 1); }

}  // namespace wertrechnung
