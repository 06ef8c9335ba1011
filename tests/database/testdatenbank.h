#pragma once
// The test databases: scripts/testdb starts a PostgreSQL server and a
// SQLite file with the schema and names them in a project-local ODBC set-up.
// Each test process works on copies of its own, made on first use, so test
// programs and CTest's processes run side by side. Without that set-up the
// call throws: a database test that cannot reach its server fails.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "database/datenbank.h"
#include "database/dbelement0.h"
#include "database/recordset.h"
#include "model/daten.h"
#include "model/elliste.h"

// The connect string of this process's database on the engine.
std::string TestVerbindung(DbMaschine maschine);

class CDbSitzung;

// A session of the user on this process's database of the engine, logged
// in to school 1, school year 2026, version 1.
void TestAnmelden(CDbSitzung& sitzung, DbMaschine maschine, std::int32_t user);

// A readable name of the engine for parameterised tests.
std::string MaschinenName(DbMaschine maschine);

// A session of the model tables on this process's database of the engine:
// the accessors registered, school 1, school year 2026, version 1, user 3.
void ModellAnmelden(CDbSitzung& sitzung, DbMaschine maschine);
// The Version row of school 1, school year 2026, version 1 with counter 10,
// last raised by the user.
void VersionZeileAnlegen(CDatabase& db, std::int32_t user);
// The whole write of the model tables, as the whole-model write runs it.
void ModellSchreiben(CDbSitzung& sitzung, std::int32_t counter);
// The full load of the model tables, as the login runs it.
void ModellLaden(CDbSitzung& sitzung);

// A trigger `name` that refuses the `ereignis` ("INSERT", "UPDATE") on the
// table's rows (those the condition on NEW selects, when one is given) while
// it lives or until Aufheben.
class CZeilenSperre {
public:
    CZeilenSperre(CDatabase& db, DbMaschine maschine, std::string name, const std::string& ereignis,
                  std::string tabelle, const std::string& bedingung = {});
    CZeilenSperre(const CZeilenSperre&) = delete;
    CZeilenSperre& operator=(const CZeilenSperre&) = delete;
    ~CZeilenSperre();
    void Aufheben();

private:
    CDatabase& m_Db;
    DbMaschine m_Maschine;
    std::string m_strName;
    std::string m_strTabelle;
    bool m_bAufgehoben = false;
};

// Every row of the table, in the sort given.
template <class S>
std::vector<std::unique_ptr<S>> AlleZeilen(CDatabase& db, const std::vector<std::string>& sort)
{
    S satz(kDbDsn, &db);
    satz.m_Sort = sort;
    satz.Open(CRecordset::forwardOnly, CRecordset::readOnly);
    std::vector<std::unique_ptr<S>> zeilen;
    for (; !satz.IsEOF(); satz.MoveNext()) {
        auto kopie = std::make_unique<S>();
        kopie->CopyFrom(satz);
        zeilen.push_back(std::move(kopie));
    }
    return zeilen;
}

// A new element of the kind with the short name in the current school's list.
template <class T>
T& NeuesElement(char art, const std::string& name)
{
    auto element = CElListe::NewElement(art);
    element->Reset();
    element->m_strName = name;
    return static_cast<T&>(*TheDaten().GetListe(art)->Add(std::move(element)));
}
