#include "testdatenbank.h"

#include "database/dbsitzung.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <utility>

#include "database/dbfehler.h"
#include "database/dbtab.h"
#include "database/dbversion.h"
#include "database/tabelleschreiben.h"

namespace {

std::filesystem::path TestDbOrdner()
{
    const char* ordner = std::getenv("HORIX_TESTDB");
    if (ordner == nullptr || !std::filesystem::exists(std::filesystem::path(ordner) / "odbc.ini"))
        throw std::runtime_error("no test databases: run the tests under scripts/testdb (scripts/test does)");
    return ordner;
}

std::string PostgresKopie()
{
    const std::string name = "horix_test_" + std::to_string(getpid());
    CDatabase db;
    db.OpenEx("DSN=kvHorix;Database=postgres;");
    db.ExecuteSQL("DROP DATABASE IF EXISTS \"" + name + "\"");
    // Copies of the template made at the same moment may collide; a
    // second try a little later goes through.
    for (int versuch = 0;; ++versuch) {
        try {
            db.ExecuteSQL("CREATE DATABASE \"" + name + "\" TEMPLATE horix_vorlage");
            break;
        } catch (const CDbFehler&) {
            if (versuch >= 20) throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    return "DSN=kvHorix;Database=" + name + ";";
}

std::string SqliteKopie()
{
    const auto ordner = TestDbOrdner() / "sqlite";
    const auto datei = ordner / ("test_" + std::to_string(getpid()) + ".sqlite");
    for (const char* rest : {"", "-wal", "-shm"}) std::filesystem::remove(datei.string() + rest);
    std::filesystem::copy_file(ordner / "vorlage.sqlite", datei);
    return "DSN=kvHorixSQLite;Database=" + datei.string() + ";";
}

}  // namespace

std::string TestVerbindung(DbMaschine maschine)
{
    // Both copies at the first call, PostgreSQL first: its driver stays
    // loaded (DontDLClose) and with it the ini library that the SQLite
    // driver opens and closes per connection; unloaded, the library would
    // leave its cache behind as a leak in the sanitizer run.
    struct CKopien {
        std::string postgres = PostgresKopie();
        std::string sqlite = SqliteKopie();
    };
    static const CKopien kopien;
    return maschine == DbMaschine::SQLite ? kopien.sqlite : kopien.postgres;
}

std::string MaschinenName(DbMaschine maschine)
{
    switch (maschine) {
        case DbMaschine::SQLite: return "SQLite";
        case DbMaschine::PostgreSQL: return "PostgreSQL";
        case DbMaschine::Unbekannt: break;
    }
    return "Unbekannt";
}

void TestAnmelden(CDbSitzung& sitzung, DbMaschine maschine, std::int32_t user)
{
    sitzung.SetVerbindung(TestVerbindung(maschine));
    sitzung.Verbinden();
    sitzung.m_SchoolId = 1;
    sitzung.m_SchoolYearId = 2026;
    sitzung.m_Version = 1;
    sitzung.m_UserId = user;
    sitzung.m_State = CDbSitzung::kOffen;
}

void ModellAnmelden(CDbSitzung& sitzung, DbMaschine maschine)
{
    sitzung.SetVerbindung(TestVerbindung(maschine));
    sitzung.Verbinden();
    sitzung.InitSession();
    sitzung.m_SchoolId = 1;
    sitzung.m_SchoolYearId = 2026;
    sitzung.m_Version = 1;
    sitzung.m_UserId = 3;
}

void ModellSchreiben(CDbSitzung& sitzung, std::int32_t counter)
{
    sitzung.m_State = CDbSitzung::kModellSchreiben;
    sitzung.SetCounterNew(counter);
    sitzung.AssignIds();
    for (CDbTab* tab : sitzung.m_Tabs) TabelleSchreiben(sitzung, *tab);
}

void ModellLaden(CDbSitzung& sitzung)
{
    sitzung.m_State = CDbSitzung::kAnmelden;
    for (CDbTab* tab : sitzung.m_Tabs) {
        if (tab->m_bLoadedWithOwner) continue;
        tab->AfterLoginRead();
        tab->ReadTable();
        tab->AfterRead();
    }
    // As after a login's read: what was read is the tables' content, and
    // the comparison finds the changes made from here on.
    sitzung.FingerabdrueckeErfassen();
}

CZeilenSperre::CZeilenSperre(CDatabase& db, DbMaschine maschine, std::string name, const std::string& ereignis,
                             std::string tabelle, const std::string& bedingung)
    : m_Db(db), m_Maschine(maschine), m_strName(std::move(name)), m_strTabelle(std::move(tabelle))
{
    const std::string ausloeser = "CREATE TRIGGER \"" + m_strName + "\" BEFORE " + ereignis + " ON \"" + m_strTabelle + "\" ";
    if (m_Maschine == DbMaschine::SQLite) {
        db.ExecuteSQL(ausloeser + (bedingung.empty() ? "" : "WHEN " + bedingung + " ") +
                      "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    } else {
        db.ExecuteSQL("CREATE OR REPLACE FUNCTION \"" + m_strName +
                      "\"() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'gesperrt'; END $$ LANGUAGE plpgsql");
        db.ExecuteSQL(ausloeser + "FOR EACH ROW " + (bedingung.empty() ? "" : "WHEN (" + bedingung + ") ") +
                      "EXECUTE FUNCTION \"" + m_strName + "\"()");
    }
}

CZeilenSperre::~CZeilenSperre() { Aufheben(); }

void CZeilenSperre::Aufheben()
{
    if (m_bAufgehoben) return;
    m_bAufgehoben = true;
    const std::string sql = "DROP TRIGGER \"" + m_strName + "\"";
    m_Db.ExecuteSQL(m_Maschine == DbMaschine::SQLite ? sql : sql + " ON \"" + m_strTabelle + "\"");
}

void VersionZeileAnlegen(CDatabase& db, std::int32_t user)
{
    CDbVersion satz(kDbDsn, &db);
    satz.m_Filter = {{"VERSION_ID", DbVergleich::Gleich, -1}};
    satz.Open();
    satz.AddNew();
    satz.m_SCHOOL_ID = 1;
    satz.m_SCHOOLYEAR_ID = 2026;
    satz.m_VERSION_ID = 1;
    satz.m_CounterLast = 10;
    satz.m_USER_IDLast = user;
    satz.Update();
    satz.Close();
}
