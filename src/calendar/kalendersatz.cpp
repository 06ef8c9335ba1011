#include "calendar/kalendersatz.h"

#include <utility>

namespace {

KalenderSatzLeser& KalenderSatzLeserFn()
{
    static KalenderSatzLeser leser;
    return leser;
}

}  // namespace

void SetKalenderSatzLeser(KalenderSatzLeser leser) { KalenderSatzLeserFn() = std::move(leser); }

void ReadKalenderRecord(std::string_view line)
{
    if (const KalenderSatzLeser& leser = KalenderSatzLeserFn()) leser(line);
}
