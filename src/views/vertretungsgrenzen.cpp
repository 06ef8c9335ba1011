#include "views/vertretungsgrenzen.h"

#include <climits>

#include "base/schuljahrbasis.h"
#include "model/le.h"
#include "substitution/vertretungszaehler.h"

namespace {

constexpr int kUnbezahltStichtag = 28;  // days after the school year's start
constexpr int kUnbezahltVoll = 10;
constexpr int kUnbezahltWertEinheit = 100000;  // one hour of value
constexpr int kUnbezahltSollEinheit = 1000;    // the target counts thousandths
constexpr int kUnbezahltWochenWertArt = 4;     // the weekly value with its week-type share

}  // namespace

int MaxUnbezahlteVertretungen(CLe& le)
{
    const CDatum stichtag = CDatum::FromTag(AktuellesSchuljahr().GetBeginn().GetTag() + kUnbezahltStichtag);
    CLe* lehrer = &le;
    if (auto* kopie = dynamic_cast<CLe*>(le.GetPeriodElAtDate(stichtag))) lehrer = kopie;
    const int w = lehrer->GetWochenWert(kUnbezahltWochenWertArt) / kUnbezahltWertEinheit;
    if (static_cast<long long>(w) * kUnbezahltSollEinheit >= lehrer->m_nWochenSoll) return kUnbezahltVoll;
    return lehrer->TestAtDienstKz() ? w * 10 / 22 : w / 2;
}

int ZaehleVertretungenBis(const CLe& le, int tag)
{
    return ZaehleElementVertretungen(le, INT_MIN, tag, CVertretungsZaehler::kAlle);
}
