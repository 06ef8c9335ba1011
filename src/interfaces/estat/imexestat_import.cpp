// The value-package import and the matching of one record kind.

#include "interfaces/estat/imexestat.h"

#include "interfaces/estat/estatabgleich.h"

int CImExEStat::ReadRecord(CImExSatz& satz) { return CImExXml::ReadRecord(satz); }
int CImExEStat::ImportAbgleich(int, int, CEStatAbgleichListe&, int) { return 0; }
int CImExEStat::ImportWertepaket() { return 0; }
int CImExEStat::ImportKorrekturpaket() { return 0; }
void CImExEStat::ImportReduktionen() {}
void CImExEStat::ImportFunktionen() {}
void CImExEStat::ImportLehrbefaehigungen() {}
void CImExEStat::ImportAdressen() {}
void CImExEStat::ImportBeschaeftigung() {}
CKla* FindKlasseZuStundentafel(const CStTafel*) { return nullptr; }
