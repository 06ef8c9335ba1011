#pragma once
// CDatabase: one ODBC connection (our own stand-in for the class library's
// database object). It opens a data source by its connect string
// ("DSN=kvHorix;"), works in autocommit mode, and runs single statements
// with bound parameters. The recordsets open on it hold it by pointer;
// Close closes them too. Errors arrive as CDbFehler.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "database/dbwert.h"

class CRecordset;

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

    // For the statements of this layer.
    [[nodiscard]] void* Handle() const { return m_hDbc; }

private:
    friend class CRecordset;
    void Anmelden(CRecordset* satz);
    void Abmelden(CRecordset* satz);
    void TransaktionBeenden(bool festschreiben);

    void* m_hEnv = nullptr;
    void* m_hDbc = nullptr;
    DbMaschine m_Maschine = DbMaschine::Unbekannt;
    std::vector<CRecordset*> m_OffeneSaetze;  // not owned
};
