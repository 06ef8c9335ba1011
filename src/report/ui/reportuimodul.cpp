#include "report/ui/reportuimodul.h"

#include "base/dienstregister.h"
#include "report/klausurdruck.h"
#include "report/ui/klausurdruckdlg.h"

CReportUiModul::CReportUiModul(QWidget& hauptfenster) : m_Hauptfenster(hauptfenster) {}

CReportUiModul::~CReportUiModul() = default;

void CReportUiModul::Anmelden(CDienstRegister& dienste)
{
    m_pKlausurDruck = std::make_unique<CKlausurDruckDialogUi>(&m_Hauptfenster);
    dienste.Set<IKlausurDruckDialog>(m_pKlausurDruck.get());
}
