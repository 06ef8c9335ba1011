// Whether two lessons are in force on a common school day.

#include "base/schuljahrbasis.h"
#include "base/zeitbereich.h"
#include "base/zeitbereichbits.h"
#include "model/unt.h"

bool CUnt::OverlapsDates(const CUnt* other, int flags) const
{
    if (other == nullptr) return true;
    const CZeitbereich* bereich = m_pZeitbereich;
    const CZeitbereich* anderer = other->m_pZeitbereich;
    // A lesson without range runs through the whole school year.
    if (bereich == nullptr || anderer == nullptr || bereich == anderer) return true;
    // Week types and dates first, then the school days themselves.
    if (!bereich->Overlaps(anderer)) return false;
    const CZeitbereich* aktuell = (flags & kUeberlappAktuell) != 0 ? AktuellesSchuljahr().m_pAktuellerBereich : nullptr;
    if (aktuell == nullptr) return true;
    CTageBits gemeinsam = bereich->m_Schultage;
    AndTageBits(gemeinsam, anderer->m_Schultage);
    AndTageBits(gemeinsam, aktuell->m_Schultage);
    return AnyTageBit(gemeinsam);
}
