#include "report/dateidruckbild.h"

#include "report/zeichenflaeche.h"

void CDateiDruckBild::Vorbereiten()
{
    if (!m_Bild.IsLoaded() && !m_Bild.GetName().empty()) m_Bild.Load({}, {});
}

void CDateiDruckBild::Zeichnen(CZeichenflaeche& flaeche) const
{
    if (!m_Bild.IsLoaded()) return;
    // The rectangle is measured from the printable area's corner, whatever
    // origin the page has moved to.
    const CPoint ursprung = flaeche.GetUrsprung();
    flaeche.SetUrsprung({0, 0});
    flaeche.Bild(m_Bild.DruckZiel(), m_Bild.GetDaten());
    flaeche.SetUrsprung(ursprung);
}
