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

void CStpBericht::Aufbauen() { m_strTitel = m_Layout.GetStp().m_strName; }

std::unique_ptr<CStpBericht> CStpLayout::CreateReport() { return std::make_unique<CStpBericht>(*this); }
