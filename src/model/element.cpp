#include "model/element.h"

#include "base/datum.h"
#include "base/zeitrasterbasis.h"

std::uint8_t CElement::GetZeitwunsch(int position) const
{
    if (position == 0) return 0;
    CZeitwunschArray werte = m_Zeitwunsch;
    const CTagesWerte* tageswerte = GetTagesWerte();
    if ((m_cArt == 'K' || m_cArt == 'L' || m_cArt == 'T') && tageswerte != nullptr) {
        werte.MergeDayRules(*tageswerte, 2);
    }
    return werte.Get(position);
}

std::uint8_t CElement::GetZeitwunschAmTag(int tag, int periode) const
{
    const int wochentag = CDatum::FromTag(tag).GetWochentag();
    return GetZeitwunsch(AktivesZeitraster().FindStunde(wochentag, periode));
}
