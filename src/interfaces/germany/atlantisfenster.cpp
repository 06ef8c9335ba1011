#include "interfaces/germany/atlantisfenster.h"

#include <utility>

#include "base/programm.h"

namespace {

struct CAtlantisStpFensterHaken {
    using Typ = AtlantisStpFenster;
};

}  // namespace

void SetAtlantisStpFenster(AtlantisStpFenster fenster) { TheDienste().Wert<CAtlantisStpFensterHaken>() = std::move(fenster); }

CStpLayout* AtlantisStpFensterZeigen(CStp& format)
{
    const AtlantisStpFenster& fenster = TheDienste().Wert<CAtlantisStpFensterHaken>();
    return fenster ? fenster(format) : nullptr;
}
