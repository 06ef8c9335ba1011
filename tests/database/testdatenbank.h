#pragma once
// The test databases: scripts/testdb starts a PostgreSQL server and a
// SQLite file with the schema and names them in a project-local ODBC set-up.
// Each test process works on copies of its own, made on first use, so test
// programs and CTest's processes run side by side. Without that set-up the
// call throws: a database test that cannot reach its server fails.

#include <cstdint>
#include <string>

#include "database/datenbank.h"

// The connect string of this process's database on the engine.
std::string TestVerbindung(DbMaschine maschine);

class CDbSitzung;

// A session of the user on this process's database of the engine, logged
// in to school 1, school year 2026, version 1.
void TestAnmelden(CDbSitzung& sitzung, DbMaschine maschine, std::int32_t user);

// A readable name of the engine for parameterised tests.
std::string MaschinenName(DbMaschine maschine);
