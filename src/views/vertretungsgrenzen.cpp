#include "views/vertretungsgrenzen.h"

#include <climits>

#include "base/schuljahrbasis.h"
#include "model/le.h"
#include "model/vertretungszaehler.h"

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
    // The weekly value and the target keep their fractions: both go to
    // hundred-thousandths of an hour, and only the result is cut.
    const long long w = lehrer->GetWochenWert(kUnbezahltWochenWertArt);
    const long long soll = static_cast<long long>(lehrer->m_nWochenSoll) * (kUnbezahltWertEinheit / kUnbezahltSollEinheit);
    if (w >= soll) return kUnbezahltVoll;
    return static_cast<int>(lehrer->TestAtDienstKz() ? w * 10 / (22LL * kUnbezahltWertEinheit)
                                                     : w / (2LL * kUnbezahltWertEinheit));
}

int ZaehleVertretungenBis(const CLe& le, int tag)
{
    return ZaehleElementVertretungen(le, INT_MIN, tag, CVertretungsZaehler::kAlle);
}
