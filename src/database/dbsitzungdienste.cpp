#include "database/dbsitzungdienste.h"

#include "base/dienstregister.h"
#include "base/programm.h"

IDbZeitgeber* GetDbZeitgeber() { return TheDienste().Get<IDbZeitgeber>(); }

IDbLoginDialog* GetDbLoginDialog() { return TheDienste().Get<IDbLoginDialog>(); }

IDbSitzungUmgebung* GetDbSitzungUmgebung() { return TheDienste().Get<IDbSitzungUmgebung>(); }

IDbErstesPasswort* GetDbErstesPasswort() { return TheDienste().Get<IDbErstesPasswort>(); }

IDbNeuesSchuljahrDialog* GetDbNeuesSchuljahrDialog() { return TheDienste().Get<IDbNeuesSchuljahrDialog>(); }

IDbZeitDialog* GetDbZeitDialog() { return TheDienste().Get<IDbZeitDialog>(); }
