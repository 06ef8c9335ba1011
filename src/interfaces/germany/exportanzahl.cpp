#include "interfaces/germany/exportanzahl.h"

#include "interfaces/imexbase.h"
#include "interfaces/imexsatz.h"

// Gap: the record's own count of a kind replaces this walk once the
// interchange record counts its kinds.
int ExportAnzahl(CImExBase& worker, int art, int optionen)
{
    CImExSatz satz(art, 0);
    satz.AddOptions(optionen);
    int anzahl = 0;
    while (!satz.IsEnd()) {
        const int ergebnis = worker.ExportStep(satz);
        if (ergebnis < 0) break;
        if (ergebnis == 0 && !satz.IsEnd()) ++anzahl;
    }
    return anzahl;
}
