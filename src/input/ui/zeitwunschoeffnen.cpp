#include "input/ui/zeitwunschoeffnen.h"

#include <string_view>

#include "model/minuteneinstellungen.h"
#include "views/mask0.h"
#include "views/maskeoeffnen.h"

bool ZeitwunschFensterOeffnen(char art)
{
    if (std::string_view("FKLRU").find(art) == std::string_view::npos) return false;
    if (TheMinutenEinstellungen().m_bMinutenModus) {
        // Gap: in the minute timetable the command opens the minute
        // time-request window once it is here.
        return false;
    }
    return MaskeOeffnen(art, masktyp::kZw) != nullptr;
}
