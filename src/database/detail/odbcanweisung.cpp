#include "database/detail/odbcanweisung.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <array>

#include "database/datenbank.h"
#include "database/dbfehler.h"

namespace odbc_detail {

namespace {

bool IstBeschaeftigt(DbMaschine maschine, const std::string& state, std::int32_t nativ)
{
    switch (maschine) {
        case DbMaschine::SQLite:
            // SQLITE_BUSY, SQLITE_LOCKED (and their extended codes).
            return (nativ & 0xff) == 5 || (nativ & 0xff) == 6;
        case DbMaschine::PostgreSQL:
            // serialization failure, deadlock, lock not available
            return state == "40001" || state == "40P01" || state == "55P03";
        case DbMaschine::Unbekannt:
            break;
    }
    return false;
}

}  // namespace

void FehlerWerfen(short handleTyp, void* handle, const CDatabase* db, const char* wobei)
{
    std::string state;
    std::int32_t nativ = 0;
    std::string text;
    for (SQLSMALLINT nr = 1;; ++nr) {
        std::array<SQLCHAR, 6> zustand{};
        SQLINTEGER code = 0;
        std::array<SQLCHAR, 1024> meldung{};
        SQLSMALLINT laenge = 0;
        const SQLRETURN rc = SQLGetDiagRec(handleTyp, handle, nr, zustand.data(), &code, meldung.data(),
                                           static_cast<SQLSMALLINT>(meldung.size()), &laenge);
        if (!SQL_SUCCEEDED(rc)) break;
        const std::string diesText(reinterpret_cast<const char*>(meldung.data()),
                                   std::min<std::size_t>(std::max<SQLSMALLINT>(laenge, 0), meldung.size() - 1));
        if (nr == 1) {
            state = reinterpret_cast<const char*>(zustand.data());
            nativ = code;
            text = diesText;
        } else if (!diesText.empty()) {
            text += "; " + diesText;
        }
    }
    if (state.empty() && text.empty()) text = std::string(wobei) + " failed";
    const DbMaschine maschine = db != nullptr ? db->Maschine() : DbMaschine::Unbekannt;
    const auto art = IstBeschaeftigt(maschine, state, nativ) ? CDbFehler::Art::Beschaeftigt : CDbFehler::Art::Treiber;
    throw CDbFehler(art, state, nativ, text);
}

}  // namespace odbc_detail

using odbc_detail::FehlerWerfen;

COdbcAnweisung::COdbcAnweisung(const CDatabase& db) : m_Db(db)
{
    if (!db.IsOpen()) throw CDbFehler(CDbFehler::Art::Treiber, "08003", 0, "connection not open");
    SQLHANDLE stmt = SQL_NULL_HANDLE;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, db.Handle(), &stmt)))
        FehlerWerfen(SQL_HANDLE_DBC, db.Handle(), &db, "SQLAllocHandle");
    m_hStmt = stmt;
}

COdbcAnweisung::~COdbcAnweisung()
{
    // Closed first: psqlODBC keeps the result of a failed statement
    // otherwise, even after the handle is freed.
    SQLFreeStmt(m_hStmt, SQL_CLOSE);
    SQLFreeHandle(SQL_HANDLE_STMT, m_hStmt);
}

void COdbcAnweisung::Ausfuehren(const std::string& sql, std::span<const CDbWert> parameter)
{
    // The values stay where they are until SQLExecute is done: numbers in a
    // buffer of their own, texts in the caller's strings.
    std::vector<SQLINTEGER> zahlen(parameter.size());
    std::vector<SQLLEN> laengen(parameter.size());
    if (!m_strVorbereitet.empty()) {
        // The result and the values of the last run go.
        SQLFreeStmt(m_hStmt, SQL_CLOSE);
        SQLFreeStmt(m_hStmt, SQL_RESET_PARAMS);
    }
    if (sql != m_strVorbereitet) {
        m_strVorbereitet.clear();
        if (!SQL_SUCCEEDED(SQLPrepare(m_hStmt, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str())), SQL_NTS)))
            FehlerWerfen(SQL_HANDLE_STMT, m_hStmt, &m_Db, "SQLPrepare");
        m_strVorbereitet = sql;
    }
    for (std::size_t i = 0; i < parameter.size(); ++i) {
        const auto nr = static_cast<SQLUSMALLINT>(i + 1);
        SQLRETURN rc = 0;
        if (const auto* zahl = std::get_if<std::int32_t>(&parameter[i])) {
            zahlen[i] = *zahl;
            laengen[i] = 0;
            rc = SQLBindParameter(m_hStmt, nr, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 10, 0, &zahlen[i], 0,
                                  &laengen[i]);
        } else {
            const auto& text = std::get<std::string>(parameter[i]);
            laengen[i] = static_cast<SQLLEN>(text.size());
            rc = SQLBindParameter(m_hStmt, nr, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                                  std::max<SQLULEN>(text.size(), 1), 0, const_cast<char*>(text.data()),
                                  laengen[i], &laengen[i]);
        }
        if (!SQL_SUCCEEDED(rc)) {
            m_strVorbereitet.clear();
            FehlerWerfen(SQL_HANDLE_STMT, m_hStmt, &m_Db, "SQLBindParameter");
        }
    }
    const SQLRETURN rc = SQLExecute(m_hStmt);
    // SQL_NO_DATA: a searched UPDATE or DELETE that found no row.
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) {
        m_strVorbereitet.clear();
        FehlerWerfen(SQL_HANDLE_STMT, m_hStmt, &m_Db, "SQLExecute");
    }
    if (IDbAnweisungsProtokoll* protokoll = GetDbAnweisungsProtokoll()) protokoll->Anweisung(sql);
}

long COdbcAnweisung::GeaenderteZeilen() const
{
    SQLLEN anzahl = -1;
    if (!SQL_SUCCEEDED(SQLRowCount(m_hStmt, &anzahl))) FehlerWerfen(SQL_HANDLE_STMT, m_hStmt, &m_Db, "SQLRowCount");
    return static_cast<long>(anzahl);
}

void COdbcAnweisung::Schliessen() { SQLFreeStmt(m_hStmt, SQL_CLOSE); }

bool COdbcAnweisung::Naechste()
{
    const SQLRETURN rc = SQLFetch(m_hStmt);
    if (rc == SQL_NO_DATA) return false;
    if (!SQL_SUCCEEDED(rc)) FehlerWerfen(SQL_HANDLE_STMT, m_hStmt, &m_Db, "SQLFetch");
    return true;
}

std::int32_t COdbcAnweisung::Zahl(int spalte) const
{
    SQLINTEGER wert = 0;
    SQLLEN anzeiger = 0;
    if (!SQL_SUCCEEDED(SQLGetData(m_hStmt, static_cast<SQLUSMALLINT>(spalte), SQL_C_SLONG, &wert, 0, &anzeiger)))
        FehlerWerfen(SQL_HANDLE_STMT, m_hStmt, &m_Db, "SQLGetData");
    return anzeiger == SQL_NULL_DATA ? 0 : wert;
}

std::string COdbcAnweisung::Text(int spalte) const
{
    // In pieces: a driver hands a long text over as far as the buffer
    // reaches and the rest on the next call.
    std::string text;
    std::array<char, 1024> puffer{};
    for (;;) {
        SQLLEN anzeiger = 0;
        const SQLRETURN rc = SQLGetData(m_hStmt, static_cast<SQLUSMALLINT>(spalte), SQL_C_CHAR, puffer.data(),
                                        static_cast<SQLLEN>(puffer.size()), &anzeiger);
        if (rc == SQL_NO_DATA) break;
        if (!SQL_SUCCEEDED(rc)) FehlerWerfen(SQL_HANDLE_STMT, m_hStmt, &m_Db, "SQLGetData");
        if (anzeiger == SQL_NULL_DATA) return {};
        const bool abgeschnitten = anzeiger == SQL_NO_TOTAL || anzeiger >= static_cast<SQLLEN>(puffer.size());
        const std::size_t stueck = abgeschnitten ? puffer.size() - 1 : static_cast<std::size_t>(anzeiger);
        text.append(puffer.data(), stueck);
        if (!abgeschnitten) break;
    }
    return text;
}
