#include "database/dbverwaltung.h"

#include "database/dbsitzung.h"
#include "database/dbtabtableinfo.h"

void DbTableInfoAktualisieren(CDbSitzung& sitzung) { sitzung.TableInfoTab().CheckTableInfo(); }

// Gap: the Version row's bracket comes with the version counters ("Database
// mode III").
void DbVersionKlammer(CDbSitzung&, int) {}

// Gap: the common-data accessor writes its blocks once it exists.
void DbCommonDataSchreiben(CDbSitzung&, std::uint32_t) {}

// Gap: the exam accessor renumbers its exams once it exists.
void DbKlausurenNeuNummerieren(CDbSitzung&, int) {}

// Gap: the student accessor links students and choices once it exists.
void DbStudentenVerknuepfen(CDbSitzung&) {}

// Gap: the administration tables ("Database mode III") delete their rows.
bool DbVerwaltungLoeschen(CDbSitzung&, DbVerwaltungsTabelle, std::int32_t, std::int32_t, std::int32_t) { return true; }
