#pragma once
// CDatabase: one ODBC connection (our own stand-in for the class library's
// database object). It opens a data source by its connect string
// ("DSN=kvHorix;"), works in autocommit mode, and runs single statements
// with bound parameters; the statements it ran last stay prepared for the
// next run of the same text. The recordsets open on it hold it by pointer;
// Close closes them too. Errors arrive as CDbFehler.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "database/dbwert.h"

class COdbcAnweisung;
class CRecordset;
namespace odbc_detail {
struct CStapel;
}

// The log of the statements every connection runs, for tests that check
// what a command sends to the database (a load that must only read). While
// one is registered (CDienstRegister), each statement that ran is handed to
// it with its text; values stay bound and never reach it.
class IDbAnweisungsProtokoll {
public:
    virtual ~IDbAnweisungsProtokoll() = default;
    virtual void Anweisung(const std::string& sql) = 0;
};
// The registered log, or null.
IDbAnweisungsProtokoll* GetDbAnweisungsProtokoll();

// The engine behind a connection: what a busy database looks like differs.
enum class DbMaschine : std::uint8_t { Unbekannt, SQLite, PostgreSQL };

class CDatabase {
public:
    CDatabase();
    CDatabase(const CDatabase&) = delete;
    CDatabase& operator=(const CDatabase&) = delete;
    ~CDatabase();

    // Connects; the connect string names the data source and may add the
    // driver's attributes ("DSN=kvHorix;Database=...;"). It is never
    // logged nor kept.
    void OpenEx(const std::string& verbindung);
    // Closes the recordsets open on the connection, then the connection.
    void Close();
    [[nodiscard]] bool IsOpen() const { return m_hDbc != nullptr; }
    [[nodiscard]] DbMaschine Maschine() const { return m_Maschine; }

    // Runs one statement; every value stands as a "?" in `sql`. Answers the
    // number of rows it changed (-1 when the statement changes none).
    long ExecuteSQL(const std::string& sql, std::span<const CDbWert> parameter = {});

    // A transaction around several statements; autocommit again after
    // CommitTrans or Rollback.
    void BeginTrans();
    void CommitTrans();
    void Rollback();

    // A write batch: the statements of ExecuteSQL run in transactions of at
    // most `groesse` statements each, committed when full and at
    // StapelBeenden, which saves the server a commit and a round trip per
    // row. A failing statement costs none of the others: the transaction is
    // rolled back, the statements before it in the transaction are run
    // again, and the failing one is tried once more alone; its error reaches
    // the caller as it would without the batch. A statement written before
    // that no longer changes the rows it changed is reported the same way.
    void StapelBeginnen(std::size_t groesse);
    // Commits the batch; autocommit again, also when the commit throws.
    void StapelBeenden();
    [[nodiscard]] bool ImStapel() const { return m_pStapel != nullptr; }

    // For the statements of this layer.
    [[nodiscard]] void* Handle() const { return m_hDbc; }

private:
    friend class CRecordset;
    void Anmelden(CRecordset* satz);
    void Abmelden(CRecordset* satz);
    void TransaktionBeenden(bool festschreiben);
    long Ausfuehren(const std::string& sql, std::span<const CDbWert> parameter);
    void StapelWiederholen();

    void* m_hEnv = nullptr;
    void* m_hDbc = nullptr;
    DbMaschine m_Maschine = DbMaschine::Unbekannt;
    std::vector<CRecordset*> m_OffeneSaetze;  // not owned
    // The statements run last, the latest first.
    std::vector<std::unique_ptr<COdbcAnweisung>> m_Vorbereitet;
    std::unique_ptr<odbc_detail::CStapel> m_pStapel;
};
