#include "input/ui/externeschueler.h"

#include "base/programm.h"

namespace {

struct CExterneSchuelerHaken {
    using Typ = ExterneSchuelerFn;
};

ExterneSchuelerFn& Zuweisung() { return TheDienste().Wert<CExterneSchuelerHaken>(); }

}  // namespace

void SetExterneSchuelerZuweisung(ExterneSchuelerFn fn) { Zuweisung() = std::move(fn); }

void ExterneSchuelerZuweisen(CUnt* unt, int zeile, QWidget* eigner)
{
    if (const ExterneSchuelerFn& fn = Zuweisung()) fn(unt, zeile, eigner);
}
