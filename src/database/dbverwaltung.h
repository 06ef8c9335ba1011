#pragma once
// The work of the session on the administration tables (TableInfo, Version,
// SchoolYear, School), on the common data and on the tables that need a
// pass of their own after a load or a write. The session calls these at
// fixed steps of its login, whole-model write and deletion.

#include <cstdint>

class CDbSitzung;

// The administration tables the session deletes rows of.
enum class DbVerwaltungsTabelle : std::uint8_t { Version, TableInfo, SchoolYear, School };

// Refreshes the TableInfo change counters of the session's version.
void DbTableInfoAktualisieren(CDbSitzung& sitzung);
// The Version row's bracket of a whole-model write: begin with mode 5, end
// with mode 2.
void DbVersionKlammer(CDbSitzung& sitzung, int modus);
// Writes the common-data block (0: every block); false when a row could
// not be stored.
bool DbCommonDataSchreiben(CDbSitzung& sitzung, std::uint32_t block);
// The exam accessor's renumbering pass (flag 4: after a whole-model write).
void DbKlausurenNeuNummerieren(CDbSitzung& sitzung, int flags);
// The student accessor links students and their course choices again.
void DbStudentenVerknuepfen(CDbSitzung& sitzung);
// Deletes the rows of the school filter (school; school year unless 0;
// version unless 0) from the table; false when it failed.
bool DbVerwaltungLoeschen(CDbSitzung& sitzung, DbVerwaltungsTabelle tabelle, std::int32_t school,
                          std::int32_t year, std::int32_t version);
