#include "model/basisstundentafel.h"

#include <utility>

#include "base/programm.h"

namespace {

struct CBasisStundentafelHaken {
    using Typ = BasisStundentafelFn;
};

}  // namespace

BasisStundentafelFn SetBasisStundentafel(BasisStundentafelFn routine)
{
    return TheDienste().SetFn<CBasisStundentafelHaken>(std::move(routine));
}

bool BasisStundentafelBilden(CStTafel& tafel, const CKla& kla)
{
    const BasisStundentafelFn routine = TheDienste().GetFn<CBasisStundentafelHaken>();
    if (!routine) return false;
    routine(tafel, kla);
    return true;
}
