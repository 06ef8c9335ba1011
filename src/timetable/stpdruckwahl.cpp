#include "timetable/stpdruckwahl.h"

#include "model/element.h"
#include "model/stpel.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"

namespace {
constexpr int kStpErsteListenFormat = 90;
}  // namespace

StpDetailDialog DetailDialogFuer(int format)
{
    if (format <= 10) return StpDetailDialog::kDruck;
    if (format <= 30) return StpDetailDialog::kUebersicht;
    if (format > kStpErsteListenFormat) return StpDetailDialog::kStatistik;
    return StpDetailDialog::kKeiner;
}

bool StpHtmlAngeboten(const CStp& stp) { return stp.m_nFormat <= 30 || stp.m_nFormat == 94; }

void StpDruckAuswahlUebernehmen(CStp& stp, CStpLayout& layout, bool trennlinie, bool html)
{
    stp.SetFlag(CStp::kTrennlinie, trennlinie);
    layout.m_nFlags = html ? (layout.m_nFlags | CStpLayout::kHtml) : (layout.m_nFlags & ~CStpLayout::kHtml);
    if (html) stp.SetFlag(CStp::kLeereZeilenWeg, false);
}

bool StpAuswahlFrei(const CStp& stp)
{
    const int layout = stp.GetLayoutCode();
    return !(layout >= 20 && layout <= 30 && stp.HatFlag(CStp::kVergleichsMarke));
}

CSeitenbreiteVorgabe SeitenbreiteVorgabe(const CStp& stp)
{
    if (stp.m_nFormat < kStpErsteListenFormat) return {};
    return {true, stp.HatFlag(CStp::kSeitenbreite)};
}

void SeitenbreiteUebernehmen(CStp& stp, bool option)
{
    stp.SetFlag(CStp::kSeitenbreite, option && stp.m_nFormat >= kStpErsteListenFormat);
}

bool StpElementAnbieten(CElement& element, const CStpLayout* layout, const CAbt* abteilung)
{
    if (element.m_cArt == 'F') return true;
    if (layout != nullptr && layout->IsNurGeaenderte()) {
        const auto* stpEl = dynamic_cast<const CStpEl*>(&element);
        if (stpEl == nullptr || (stpEl->m_nStpFlags & CStpEl::kVergleichGeaendert) == 0) return false;
    }
    return abteilung == nullptr || element.IsInAbt(abteilung);
}
