#include "model/kla.h"

void CKla::AdjustDates()
{
    m_DatumVon.Normalize((m_nKlaFlagsA & kVonLeer) != 0, 1);
    m_DatumBis.Normalize((m_nKlaFlagsA & kBisLeer) != 0, 2);
}
