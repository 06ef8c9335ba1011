#include "report/druckfortschritt.h"

#include "base/statusleiste.h"

void CStatusDruckFortschritt::Oeffnen(int bereich, std::string_view text)
{
    if (m_pLeiste != nullptr) m_pLeiste->StartProgressText(bereich, text);
}

void CStatusDruckFortschritt::Setzen(int position) { StepProgress(m_pLeiste, position); }

void CStatusDruckFortschritt::Schliessen() { HideProgress(m_pLeiste); }
