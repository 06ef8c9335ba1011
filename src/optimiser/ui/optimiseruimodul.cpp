#include "optimiser/ui/optimiseruimodul.h"

#include "optimiser/optsteuerung.h"
#include "optimiser/ui/optsteuerdlg.h"

void COptimiserUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    SetOptSteuerDialog([eigner = DialogEigner()] { return COptSteuerDlg::Zeigen(eigner()); });
}
