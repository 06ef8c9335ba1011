#include "model/kalendermarken.h"

#include "base/programm.h"

namespace {
struct CStundeMarkiertHaken {
    using Typ = StundeMarkiertFn;
};

}  // namespace

StundeMarkiertFn SetStundeMarkiertFn(StundeMarkiertFn fn) { return TheDienste().SetFn<CStundeMarkiertHaken>(fn); }

bool IstStundeMarkiert(int tag, int periode)
{
    const auto haken = TheDienste().GetFn<CStundeMarkiertHaken>();
    return haken != nullptr && haken(tag, periode);
}
