#include "model/landregeln_intern.h"
#include "model/landregeln_regionen.h"

namespace {
constexpr int kFeldSchulNr = 16175;
}  // namespace

int CLandRegelnBAWU::CheckFeld(int feldId, std::string_view text, CRegelObjekt /*objekt*/)
{
    if (feldId == kFeldSchulNr && IsSchulNrUngueltig(text))
        return landregeln::AblehnenText("Bitte geben Sie Ihre 8-stellige Dienststellennummer ein.");
    return 1;
}

bool CLandRegelnBAWU::IsSchulNrUngueltig(std::string_view text) const { return text.size() != 8; }
