// Stand-ins for the imports of the E-Stat worker, so that the pages that
// run them build and can be driven; each reports failure.

#include "interfaces/estat/imexestat.h"

#include "interfaces/estat/estatabgleich.h"

// Gap: E-Stat V reads the import rows into records.
int CImExEStat::ReadRecord(CImExSatz& satz) { return CImExXml::ReadRecord(satz); }
// Gap: E-Stat V reads and matches one record kind.
int CImExEStat::ImportAbgleich(int, int, CEStatAbgleichListe&, int) { return -1; }
// Gap: E-Stat V imports the value package.
int CImExEStat::ImportWertepaket() { return -1; }
// Gap: E-Stat V imports the correction package.
int CImExEStat::ImportKorrekturpaket() { return -1; }
