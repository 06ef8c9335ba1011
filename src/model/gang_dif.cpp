// A corridor's break supervisions in the DIF/ASCII file "KVU009.TXT".

#include "model/aktuelleperiode.h"
#include "model/difdatei.h"
#include "model/gang.h"

void CGang::WriteDif(IDifDatei& datei) const
{
    const int periode = AktuellePeriode();
    for (const CAufsichtEintrag& eintrag : m_aAufsichten) {
        if (eintrag.IsGeloescht() || eintrag.m_nWochentag == 0 || eintrag.m_nPeriode != periode) continue;
        datei.NewLine();
        datei.PutText(m_strName);
        datei.PutElement(eintrag.m_pElement);
        datei.PutInt(eintrag.m_nWochentag);
        datei.PutInt(eintrag.m_nPause);
        datei.PutInt(eintrag.m_nArt);
        datei.WriteLine();
    }
}
