// A corridor's break supervisions in the DIF/ASCII file "KVU009.TXT".

#include "interfaces/detail/elementdif.h"
#include "model/aktuelleperiode.h"
#include "model/gang.h"

void WriteDifGang(const CGang& gang, IDifDatei& datei)
{
    const int periode = AktuellePeriode();
    for (const CAufsichtEintrag& eintrag : gang.m_aAufsichten) {
        if (eintrag.IsGeloescht() || eintrag.m_nWochentag == 0 || eintrag.m_nPeriode != periode) continue;
        datei.NewLine();
        datei.PutText(gang.m_strName);
        datei.PutElement(eintrag.m_pElement);
        datei.PutInt(eintrag.m_nWochentag);
        datei.PutInt(eintrag.m_nPause);
        datei.PutInt(eintrag.m_nArt);
        datei.WriteLine();
    }
}
