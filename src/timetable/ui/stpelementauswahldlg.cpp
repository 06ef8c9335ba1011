#include "timetable/ui/stpelementauswahldlg.h"

#include "model/abt.h"
#include "model/aktabteilung.h"
#include "model/daten.h"
#include "timetable/stpdruckwahl.h"

CStpElementAuswahlDlg::CStpElementAuswahlDlg(CElementPtrListe& auswahl, int flags, QWidget* parent)
    : CElementAuswahlDlg(auswahl, flags, parent)
{
}

bool CStpElementAuswahlDlg::FilterElement(CElement& element)
{
    const auto* abteilung = static_cast<const CAbt*>(GetAktAbteilung());
    return StpElementAnbieten(element, m_pLayout, abteilung);
}
