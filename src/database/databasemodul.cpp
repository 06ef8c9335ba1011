#include "database/databasemodul.h"

#include "base/dienstregister.h"
#include "database/dbsitzung.h"
#include "document/vorlagen.h"

void CDatabaseModul::Anmelden(CDienstRegister& dienste) { dienste.SetFn<DbSitzungEndeHaken>(&DbSitzungBeenden); }
