#include "settings/reportseiten.h"

#include <algorithm>

#include "model/druckkopffuss.h"

namespace reportseiten {

namespace {

int ReportOptionIndex(char option)
{
    return static_cast<int>(CDruckKopfFuss::kOptionsBuchstaben.find(option));
}

}  // namespace

CReportWerte CReportWerte::Laden()
{
    const CDruckKopfFuss& kopf = TheDruckKopfFuss();
    CReportWerte werte;
    werte.strKopf1 = kopf.m_strTitel;
    werte.strKopf2 = kopf.m_strGueltig;
    werte.strFuss = kopf.GetFusszeile();
    for (std::size_t i = 0; i < kSchalter.size(); ++i)
        werte.schalter[i] = kopf.GetOption(ReportOptionIndex(kSchalter[i].option));
    return werte;
}

void CReportWerte::Speichern(bool light) const
{
    CDruckKopfFuss& kopf = TheDruckKopfFuss();
    kopf.m_strTitel = strKopf1;
    kopf.m_strGueltig = strKopf2;
    kopf.SetFusszeile(strFuss);
    for (std::size_t i = 0; i < kSchalter.size(); ++i)
        if (!light || kSchalter[i].light)
            kopf.SetOption(ReportOptionIndex(kSchalter[i].option), schalter[i]);
}

int DrucknamenIndex(std::span<const CDrucknamenEintrag> eintraege, int feld)
{
    const auto it =
        std::find_if(eintraege.begin(), eintraege.end(), [feld](const CDrucknamenEintrag& e) { return e.feld == feld; });
    return it == eintraege.end() ? -1 : static_cast<int>(it - eintraege.begin());
}

int HilfeId(int seite, bool light)
{
    if (seite == kSeiteReport)
        return light ? kDialogReportLight : kDialogReport;
    return seite == kSeiteNamen ? kDialogNamen : 0;
}

}  // namespace reportseiten
