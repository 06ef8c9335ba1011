#include "model/klazeitrasterflag.h"

#include "model/kla.h"
#include "model/zeitraster.h"

int GetKlaZeitrasterFlag(const CKla* kla, int tag, int periode)
{
    return CKla::GetZeitrasterFlag(kla, TheZeitraster().GetStundenNr(tag, periode));
}

void SetKlaZeitrasterFlag(CKla* kla, int tag, int periode, int wert)
{
    const int stunde = TheZeitraster().GetStundenNr(tag, periode);
    if (stunde > 0) CKla::SetZeitrasterFlag(kla, stunde, wert);
}
