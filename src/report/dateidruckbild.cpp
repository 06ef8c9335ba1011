#include "report/dateidruckbild.h"

#include "report/zeichenflaeche.h"

void CDateiDruckBild::Vorbereiten()
{
    if (!m_Bild.IsLoaded() && !m_Bild.GetName().empty()) m_Bild.Load({}, {});
}

void CDateiDruckBild::Zeichnen(CZeichenflaeche& flaeche) const
{
    if (m_Bild.IsLoaded()) flaeche.Bild(m_Bild.DruckZiel(), m_Bild.GetDaten());
}
