#include "input/ui/zeitwunschoeffnen.h"

#include <string_view>

#include "input/fenster_zeitwunschminut.h"
#include "model/minuteneinstellungen.h"
#include "views/mask0.h"
#include "views/maske.h"
#include "views/maskeoeffnen.h"

bool ZeitwunschFensterOeffnen(char art, CMaske* herkunft)
{
    if (std::string_view("FKLRU").find(art) == std::string_view::npos) return false;
    // In the minute timetable the blocked spans are edited in minutes; the
    // kind box of that window offers no lessons, so a lesson opens it on
    // its kind last shown.
    if (TheMinutenEinstellungen().m_bMinutenModus) {
        CFensterZeitwunschMinut& fenster = TheZeitwunschMinutFenster();
        art == 'U' ? fenster.Open(0) : fenster.OpenArt(art, 0);
        return true;
    }
    CMask0* maske = MaskeOeffnen(art, masktyp::kZw);
    if (maske == nullptr) return false;
    if (CMaske* laufzeit = maske->GetMaske(); laufzeit != nullptr && art == 'U') laufzeit->SetUntVerknuepfung(herkunft);
    return true;
}
