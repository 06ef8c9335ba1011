// The database's whole-model write and full load: a generated school of 40
// classes, 80 teachers, 30 subjects, 50 rooms and 1,200 lessons (a tenth of
// them placed) written into an empty version and loaded into a school of
// its own, on SQLite and on PostgreSQL; the SQLite write also inside one
// transaction, the PostgreSQL write also row by row in autocommit (as it
// was before the write batches). The databases are the ones scripts/testdb starts
// (HORIX_TESTDB); without them the benches are skipped.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "base/texttabelle.h"
#include "benchdatei.h"
#include "calendar/periodendatei.h"
#include "database/datenbank.h"
#include "database/dbsitzung.h"
#include "database/dbtab.h"
#include "database/tabelleschreiben.h"
#include "document/hdoc.h"
#include "document/linguatabelle.h"
#include "model/modelldienste.h"
#include "model/periodendatei.h"
#include "model/schule.h"
#include "model/untliste.h"
#include "schulgenerator/schulgenerator.h"
#include "skalierteschule.h"

namespace {

enum class Maschine { SQLite, PostgreSQL, SQLiteEineTransaktion, PostgreSQLZeilenweise };

constexpr SchulGroesse kGroesse{.klassen = 40, .lehrer = 80, .faecher = 30, .raeume = 50, .unterrichte = 1200,
                                .platzierteUnterrichte = 120};

// A copy of the engine's empty template database of this process; empty
// when scripts/testdb did not start the databases.
std::string Verbindung(Maschine maschine)
{
    const char* ordner = std::getenv("HORIX_TESTDB");
    if (ordner == nullptr || !std::filesystem::exists(std::filesystem::path(ordner) / "odbc.ini")) return {};
    if (maschine != Maschine::PostgreSQL && maschine != Maschine::PostgreSQLZeilenweise) {
        const auto sqlite = std::filesystem::path(ordner) / "sqlite";
        const auto datei = sqlite / ("bench_" + std::to_string(getpid()) + ".sqlite");
        for (const char* rest : {"", "-wal", "-shm"}) std::filesystem::remove(datei.string() + rest);
        std::filesystem::copy_file(sqlite / "vorlage.sqlite", datei);
        return "DSN=kvHorixSQLite;Database=" + datei.string() + ";";
    }
    const std::string name = "horix_bench_" + std::to_string(getpid());
    CDatabase db;
    db.OpenEx("DSN=kvHorix;Database=postgres;");
    db.ExecuteSQL("DROP DATABASE IF EXISTS \"" + name + "\"");
    db.ExecuteSQL("CREATE DATABASE \"" + name + "\" TEMPLATE horix_vorlage");
    return "DSN=kvHorix;Database=" + name + ";";
}

void Anmelden(CDbSitzung& sitzung, const std::string& verbindung)
{
    sitzung.SetVerbindung(verbindung);
    sitzung.Verbinden();
    sitzung.InitSession();
    sitzung.m_SchoolId = 1;
    sitzung.m_SchoolYearId = 2026;
    sitzung.m_Version = 1;
    sitzung.m_UserId = 3;
}

// The tables written as the whole-model write writes them; row by row
// without the write batches when asked.
void Schreiben(CDbSitzung& sitzung, std::int32_t counter, bool zeilenweise = false)
{
    sitzung.m_State = CDbSitzung::kModellSchreiben;
    sitzung.SetCounterNew(counter);
    sitzung.AssignIds();
    for (CDbTab* tab : sitzung.m_Tabs) {
        if (!zeilenweise) TabelleSchreiben(sitzung, *tab);
        else if (tab->m_bIsSubTable) tab->WriteSubTable(-1);
        else tab->WriteTable();
    }
}

void Leeren(CDbSitzung& sitzung)
{
    for (CDbTab* tab : sitzung.m_Tabs) tab->DeleteRows(1, 0, 0);
}

// Each iteration empties the version (not timed) and writes the school
// into it as the engine's variant does.
void SchreibenMessen(benchmark::State& state, CDbSitzung& sitzung, const std::string& verbindung, Maschine maschine)
{
    Anmelden(sitzung, verbindung);
    std::int32_t counter = 5;
    for (auto _ : state) {
        state.PauseTiming();
        Leeren(sitzung);
        state.ResumeTiming();
        if (maschine == Maschine::SQLiteEineTransaktion) sitzung.m_Database.BeginTrans();
        Schreiben(sitzung, ++counter, maschine == Maschine::PostgreSQLZeilenweise);
        if (maschine == Maschine::SQLiteEineTransaktion) sitzung.m_Database.CommitTrans();
    }
    state.counters["lessons"] = TheUntListe().GetCount();
}

// The text table, the model's services and the generated school, a school
// of its own.
class DbBenchUmgebung {
public:
    DbBenchUmgebung()
    {
        SetTextTabelle(&m_Texte);
        ModellDiensteAnmelden();
        CSchulGenerator(1, kGroesse).Erzeuge();
    }
    ~DbBenchUmgebung()
    {
        CDbSitzung& sitzung = TheDbSitzung();
        sitzung.m_State = CDbSitzung::kKeineSitzung;
        sitzung.m_Database.Close();
        SetTextTabelle(nullptr);
    }
    DbBenchUmgebung(const DbBenchUmgebung&) = delete;
    DbBenchUmgebung& operator=(const DbBenchUmgebung&) = delete;

private:
    CLinguaTabelle m_Texte;
    CSchule m_Schule;
    CSchulAuswahl m_Auswahl{m_Schule};
};

void BM_DbModellSchreiben(benchmark::State& state)
{
    const auto maschine = static_cast<Maschine>(state.range(0));
    const std::string verbindung = Verbindung(maschine);
    if (verbindung.empty()) {
        state.SkipWithError("no databases: run under scripts/testdb");
        return;
    }
    DbBenchUmgebung umgebung;
    CDbSitzung& sitzung = TheDbSitzung();
    SchreibenMessen(state, sitzung, verbindung, maschine);
}
BENCHMARK(BM_DbModellSchreiben)
    ->Arg(static_cast<int>(Maschine::SQLite))
    ->Arg(static_cast<int>(Maschine::SQLiteEineTransaktion))
    ->Arg(static_cast<int>(Maschine::PostgreSQL))
    ->Arg(static_cast<int>(Maschine::PostgreSQLZeilenweise))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The school of the data file named on the command line (--horix_datei=,
// e.g. the demo school with its two terms) written whole into an empty
// version on each engine; PostgreSQL also row by row.
void BM_DbDateiSchreiben(benchmark::State& state)
{
    const auto maschine = static_cast<Maschine>(state.range(0));
    if (BenchDatei().empty()) {
        state.SkipWithError("no data file: --horix_datei=<file>");
        return;
    }
    const std::string verbindung = Verbindung(maschine);
    if (verbindung.empty()) {
        state.SkipWithError("no databases: run under scripts/testdb");
        return;
    }
    CLinguaTabelle texte;
    SetTextTabelle(&texte);
    ModellDiensteAnmelden();
    IPeriodenDatei* periodenVorher = GetPeriodenDatei();
    PeriodenDateiAnmelden();
    {
        CHDoc doc;
        if (doc.OnOpenDocument(BenchDatei())) {
            CDbSitzung& sitzung = TheDbSitzung();
            SchreibenMessen(state, sitzung, verbindung, maschine);
            sitzung.m_State = CDbSitzung::kKeineSitzung;
            sitzung.m_Database.Close();
        } else {
            state.SkipWithError("the data file could not be read");
        }
        doc.OnCloseDocument();
    }
    SetPeriodenDatei(periodenVorher);
    SetTextTabelle(nullptr);
}
BENCHMARK(BM_DbDateiSchreiben)
    ->Arg(static_cast<int>(Maschine::SQLiteEineTransaktion))
    ->Arg(static_cast<int>(Maschine::PostgreSQL))
    ->Arg(static_cast<int>(Maschine::PostgreSQLZeilenweise))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_DbModellLaden(benchmark::State& state)
{
    const auto maschine = static_cast<Maschine>(state.range(0));
    const std::string verbindung = Verbindung(maschine);
    if (verbindung.empty()) {
        state.SkipWithError("no databases: run under scripts/testdb");
        return;
    }
    DbBenchUmgebung umgebung;
    CDbSitzung& sitzung = TheDbSitzung();
    Anmelden(sitzung, verbindung);
    sitzung.m_Database.BeginTrans();
    Schreiben(sitzung, 5);
    sitzung.m_Database.CommitTrans();
    int unterrichte = 0;
    for (auto _ : state) {
        CSchule schule;
        CSchulAuswahl auswahl(schule);
        Anmelden(sitzung, verbindung);
        sitzung.m_State = CDbSitzung::kAnmelden;
        for (CDbTab* tab : sitzung.m_Tabs) {
            if (tab->m_bLoadedWithOwner) continue;
            tab->AfterLoginRead();
            tab->ReadTable();
            tab->AfterRead();
        }
        unterrichte = TheUntListe().GetCount();
        sitzung.m_State = CDbSitzung::kKeineSitzung;
        sitzung.m_Database.Close();
    }
    state.counters["lessons"] = unterrichte;
}
BENCHMARK(BM_DbModellLaden)
    ->Arg(static_cast<int>(Maschine::SQLite))
    ->Arg(static_cast<int>(Maschine::PostgreSQL))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The comparison the sync cycle makes before each write and re-read: the
// scaled school (the demo school's size times the argument, two terms)
// written into an empty SQLite version, then the model compared with what
// the tables hold, nothing changed (the cost every 10 s tick pays).
void BM_DbAenderungenAbleiten(benchmark::State& state)
{
    const std::string verbindung = Verbindung(Maschine::SQLite);
    if (verbindung.empty()) {
        state.SkipWithError("no databases: run under scripts/testdb");
        return;
    }
    CLinguaTabelle texte;
    SetTextTabelle(&texte);
    ModellDiensteAnmelden();
    IPeriodenDatei* periodenVorher = GetPeriodenDatei();
    PeriodenDateiAnmelden();
    {
        const std::string datei = SkalierteSchule(static_cast<int>(state.range(0))).string();
        CHDoc doc;
        if (!datei.empty() && doc.OnOpenDocument(datei)) {
            CDbSitzung& sitzung = TheDbSitzung();
            Anmelden(sitzung, verbindung);
            sitzung.m_Database.BeginTrans();
            Schreiben(sitzung, 5);
            sitzung.m_Database.CommitTrans();
            sitzung.FingerabdrueckeErfassen();
            sitzung.m_DbMode = true;
            sitzung.m_State = CDbSitzung::kOffen;
            for (auto _ : state) sitzung.AenderungenAbleiten();
            state.counters["queued"] = static_cast<double>(sitzung.m_PendingTabs.size());
            sitzung.m_DbMode = false;
            sitzung.m_State = CDbSitzung::kKeineSitzung;
            sitzung.m_Database.Close();
        } else {
            state.SkipWithError("the scaled school could not be written or loaded");
        }
        doc.OnCloseDocument();
    }
    SetPeriodenDatei(periodenVorher);
    SetTextTabelle(nullptr);
}
BENCHMARK(BM_DbAenderungenAbleiten)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
