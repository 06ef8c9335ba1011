#include "calendar/kalendersatz.h"

#include <utility>

#include "base/programm.h"

namespace {

struct CKalenderSatzLeserHaken {
    using Typ = KalenderSatzLeser;
};

KalenderSatzLeser& KalenderSatzLeserFn()
{
    return TheDienste().Wert<CKalenderSatzLeserHaken>();
}

}  // namespace

void SetKalenderSatzLeser(KalenderSatzLeser leser) { KalenderSatzLeserFn() = std::move(leser); }

void ReadKalenderRecord(std::string_view line)
{
    if (const KalenderSatzLeser& leser = KalenderSatzLeserFn()) leser(line);
}
