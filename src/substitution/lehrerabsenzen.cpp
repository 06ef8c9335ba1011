#include "substitution/lehrerabsenzen.h"

#include "model/absenzgrund.h"
#include "model/le.h"
#include "substitution/absenz.h"
#include "substitution/stpelvtr.h"
#include "substitution/tavero.h"

int LehrerAbsenzenListe(const CLe& lehrer, std::vector<CAbsenz*>& liste)
{
    const CStpElVtr* daten = TheTavero().FindStpElVtr(&lehrer);
    if (daten == nullptr) return 0;
    int anzahl = 0;
    for (CAbsenz* absenz : daten->GetAbsenzen()) {
        // A deleted absence is no absence the authority may learn of.
        if (absenz == nullptr || absenz->IsGeloescht() || !CAbsenzGrund::IstKrankGrund(absenz->m_pGrund)) continue;
        if (absenz->GetErsterGanzerTag() > absenz->GetLetzterGanzerTag()) continue;
        liste.push_back(absenz);
        ++anzahl;
    }
    return anzahl;
}
