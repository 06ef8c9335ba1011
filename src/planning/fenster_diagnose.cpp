#include "planning/fenster_diagnose.h"

#include "document/fensterliste.h"

void DiagnoseDeskriptorEinsetzen() { EigenesFensterEinsetzen<CFensterDiagnose>("Di"); }

CFensterDiagnose* GetDiagnoseFenster() { return FindEigenesFenster<CFensterDiagnose>("Di"); }
