#include "calendar/perfinoptsettings.h"

#include <cstdio>

#include "base/datenfeld.h"

std::string CPerFinOptSettings::GetText() const
{
    char puffer[96];
    std::snprintf(puffer, sizeof puffer, "%c;%d;%d;%d;%d;%d", m_cArt, m_nGleichmaessig, m_nSoll, m_nMin, m_nMax,
                  m_nIndividuell);
    return puffer;
}

std::unique_ptr<CPerFinOptSettings> CPerFinOptSettings::FromText(std::string_view text)
{
    if (text.empty()) return nullptr;
    auto settings = std::make_unique<CPerFinOptSettings>();
    const std::string art = SplitPart(text, 1, ';');
    settings->m_cArt = art.empty() ? '\0' : art[0];
    settings->m_nGleichmaessig = SplitPartInt(text, 2, ';');
    settings->m_nSoll = SplitPartInt(text, 3, ';');
    settings->m_nMin = SplitPartInt(text, 4, ';');
    settings->m_nMax = SplitPartInt(text, 5, ';');
    settings->m_nIndividuell = SplitPartInt(text, 6, ';') > 0 ? 1 : 0;
    return settings;
}

bool CPerFinOptSettings::IsEqual(const CPerFinOptSettings& andere) const
{
    return m_cArt == andere.m_cArt && m_nGleichmaessig == andere.m_nGleichmaessig && m_nSoll == andere.m_nSoll &&
           m_nMin == andere.m_nMin && m_nMax == andere.m_nMax && m_nIndividuell == andere.m_nIndividuell &&
           m_strWertKorrektur == andere.m_strWertKorrektur;
}
