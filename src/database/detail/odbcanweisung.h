#pragma once
// One ODBC statement on a connection: runs a statement with bound
// parameters and reads the rows of its result column by column. NULL reads
// as 0 or as an empty text; texts come back whole, however long.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "database/dbwert.h"

class CDatabase;

class COdbcAnweisung {
public:
    explicit COdbcAnweisung(const CDatabase& db);
    COdbcAnweisung(const COdbcAnweisung&) = delete;
    COdbcAnweisung& operator=(const COdbcAnweisung&) = delete;
    ~COdbcAnweisung();

    // Runs `sql`; the same text again runs the statement as prepared the
    // first time (a failed run prepares anew next time).
    void Ausfuehren(const std::string& sql, std::span<const CDbWert> parameter);
    // The text prepared on this statement; empty before the first run and
    // after a failed one.
    [[nodiscard]] const std::string& Vorbereitet() const { return m_strVorbereitet; }
    // Rows the statement changed; -1 when it changes none.
    [[nodiscard]] long GeaenderteZeilen() const;
    // Lets go of the result, so that a statement kept prepared holds no
    // cursor (and on SQLite no read lock) until its next run.
    void Schliessen();
    // The next row of the result; false after the last.
    bool Naechste();
    [[nodiscard]] std::int32_t Zahl(int spalte) const;
    [[nodiscard]] std::string Text(int spalte) const;

private:
    const CDatabase& m_Db;
    void* m_hStmt = nullptr;
    std::string m_strVorbereitet;
};

namespace odbc_detail {

// Throws the error the driver keeps for the handle (the type is
// SQL_HANDLE_ENV, _DBC or _STMT).
[[noreturn]] void FehlerWerfen(short handleTyp, void* handle, const CDatabase* db, const char* wobei);

}  // namespace odbc_detail
