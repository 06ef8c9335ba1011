// The class's time-slot flags by day and period, and the test whether
// they are the time grid's own.

#include "base/zeitrasterbasis.h"
#include "model/kla.h"
#include "model/zeitraster.h"

int CKla::GetZeitrasterFlagTag(int tag, int periode) const
{
    return GetZeitrasterFlag(this, TheZeitraster().GetStundenNr(tag, periode));
}

void CKla::SetZeitrasterFlagTag(int tag, int periode, int wert)
{
    const int stunde = TheZeitraster().GetStundenNr(tag, periode);
    if (stunde > 0) SetZeitrasterFlag(this, stunde, wert);
}

bool CKla::HatStandardZeitraster() const
{
    const CZeitrasterBasis& raster = AktivesZeitraster();
    const int stunden = raster.GetStunden();
    if (static_cast<long>(m_aZeitrasterFlags.size()) != static_cast<long>(stunden) + 1) return false;
    for (int stunde = 1; stunde <= stunden; ++stunde) {
        const int standard = (raster.GetStundeFlags(stunde) & CZeitrasterBasis::kVormittag) != 0 ? 1 : 0;
        if ((m_aZeitrasterFlags[static_cast<std::size_t>(stunde)] & 1) != standard) return false;
    }
    return true;
}
