#include "input/ui/inputuimodul.h"

#include "document/befehlsweg.h"
#include "input/ui/fachengpassdlg.h"

namespace {

constexpr int kFachEngpaesse = 30192;

}  // namespace

void CInputUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    ModulBefehle().Registrieren(kFachEngpaesse, [](int) { CFachEngpassDlg::Befehl(); });
}
