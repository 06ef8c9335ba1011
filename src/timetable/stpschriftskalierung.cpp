#include "timetable/stpschriftskalierung.h"

#include <algorithm>

#include "timetable/stp.h"

int StpSkalierteSchriftgroesse(int neueHoehe, int altZehntel, int vorigeHoehe)
{
    if (neueHoehe <= 0 || vorigeHoehe <= 0) return altZehntel;
    const long long neu = (static_cast<long long>(neueHoehe) * altZehntel + vorigeHoehe / 2) / vorigeHoehe;
    return static_cast<int>(std::clamp<long long>(neu, kStpSchriftMinZehntel, kStpSchriftMaxZehntel));
}

bool StpSchriftSkalieren(CStp& stp, int neueHoehe, int vorigeHoehe)
{
    CSchrift& basis = stp.m_aSchriften[CStp::kBasisSchrift];
    const int neu = StpSkalierteSchriftgroesse(neueHoehe, basis.m_nGroesse, vorigeHoehe);
    if (neu == basis.m_nGroesse) return false;
    basis.m_nGroesse = static_cast<std::int16_t>(neu);
    // Gap: the stored sizes of the format follow the new character cell
    // (RescaleGeometry) once the format sheet brings it.
    stp.DeriveFonts();
    return true;
}
