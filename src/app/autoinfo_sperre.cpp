#include "app/autoinfo_sperre.h"

#include "document/befehlsfreigabe.h"

bool AutoInfoGesperrt(const SBefehlsLage& lage)
{
    return !lage.dokumentDa || lage.liestOderSchreibt || lage.periodenWechsel || lage.optimierung ||
           lage.konfliktAnalyse || lage.kursOptimierung || lage.teilOptimierung;
}
