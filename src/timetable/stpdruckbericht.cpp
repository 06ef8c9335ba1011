#include "timetable/stpdruckbericht.h"

#include "base/progmodus.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"

namespace {

const CSchrift* StpBerichtSchrift(const CStp& stp)
{
    return &stp.m_aSchriften[stp.m_nFormat < 90 ? CStp::kLegendenSchrift : CStp::kBasisSchrift];
}

}  // namespace

CStpBericht::CStpBericht(CStpLayout& layout)
    : CBericht(&layout.GetStp().m_SeitenLayout, StpBerichtSchrift(layout.GetStp())), m_Layout(layout)
{
    CStp& stp = layout.GetStp();
    m_pKopfSchrift = &stp.m_aSchriften[CStp::kTitelSchrift];
    m_strTitel = CProgModus::IsLightModus() ? std::string() : stp.m_strName;
}

void CStpBericht::Aufbauen()
{
    const CStp& stp = m_Layout.GetStp();
    // A list format builds the fixed list of its number.
    if (stp.m_nFormat > 1000) TestListe(stp.m_nFormat);
    m_strTitel = CProgModus::IsLightModus() ? std::string() : stp.m_strName;
}

std::unique_ptr<CStpBericht> CStpLayout::CreateReport() { return std::make_unique<CStpBericht>(*this); }
