#include "interfaces/exportanzahl.h"

#include "interfaces/imexsatz.h"

int ExportAnzahl(int art, int optionen)
{
    CImExSatz satz(art, 0);
    satz.AddOptions(optionen);
    return satz.Count();
}
