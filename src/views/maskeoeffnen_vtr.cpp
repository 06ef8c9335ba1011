#include "views/maskeoeffnen_vtr.h"

#include "substitution/tavero.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maske.h"
#include "views/maskeoeffnen.h"
#include "substitution/substitutionbefehle.h"

using namespace masktyp;

namespace {

// The substitution mask the command befehl::kVertretungen shows: the current mask when it
// is one, else the default one of the teachers, else of the classes.
CMask0* VertretungsMaske(CAnsichtenVerw& verw)
{
    if (CMask0* aktuell = verw.GetAktMaske(); aktuell != nullptr && aktuell->GetTyp() == kVt) return aktuell;
    if (CMask0* lehrer = verw.GetMask0('L', kVt)) return lehrer;
    return verw.GetMask0('K', kVt);
}

// The events mask (any name); a school without one gets the default mask,
// whose variant step shows every default field.
CMask0* VeranstaltungsMaske(CAnsichtenVerw& verw)
{
    if (CMask0* maske = verw.FindMask0("", kWv, 0)) return maske;
    return verw.GetOrCreateMask0('L', kWv, 0);
}

}  // namespace

bool IstVertretungsBefehl(std::uint32_t befehl)
{
    return befehl == befehl::kVtrBeginn || befehl == befehl::kVtrBeenden || befehl == befehl::kAbsenzen ||
           befehl == befehl::kVertretungen || befehl == befehl::kVeranstaltungen;
}

void VertretungsModusSetzen(bool an) { TheTavero().SetVtrModus(an); }

CMask0* VertretungsMaskeOeffnen(std::uint32_t befehl)
{
    VertretungsModusSetzen(befehl != befehl::kVtrBeenden);
    CAnsichtenVerw& verw = TheAnsichtenVerw();
    CMask0* maske = nullptr;
    if (befehl == befehl::kAbsenzen) maske = verw.FindMask0("", kAb, 0);
    if (befehl == befehl::kVertretungen) maske = VertretungsMaske(verw);
    if (befehl == befehl::kVeranstaltungen) maske = VeranstaltungsMaske(verw);
    if (maske == nullptr) return nullptr;
    verw.SetAktMaske(maske);
    if (maske->GetMaske() == nullptr) {
        maske->Open(0);
    } else if (maske->GetMaske()->m_fnFensterVorn) {
        maske->GetMaske()->m_fnFensterVorn();
    }
    return maske;
}
