#include "database/datenbank.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "database/dbfehler.h"
#include "database/detail/odbcanweisung.h"
#include "database/recordset.h"

using odbc_detail::FehlerWerfen;

CDatabase::CDatabase() = default;

CDatabase::~CDatabase() { Close(); }

void CDatabase::OpenEx(const std::string& verbindung)
{
    Close();
    SQLHANDLE env = SQL_NULL_HANDLE;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env)))
        throw CDbFehler(CDbFehler::Art::Treiber, "HY001", 0, "no ODBC environment");
    m_hEnv = env;
    if (!SQL_SUCCEEDED(SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0)))
        FehlerWerfen(SQL_HANDLE_ENV, env, this, "SQLSetEnvAttr");
    SQLHANDLE dbc = SQL_NULL_HANDLE;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc))) FehlerWerfen(SQL_HANDLE_ENV, env, this, "SQLAllocHandle");
    // The handle counts as open only once connected; until then it is
    // freed here.
    const SQLRETURN rc = SQLDriverConnect(dbc, nullptr, reinterpret_cast<SQLCHAR*>(const_cast<char*>(verbindung.c_str())),
                                          SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(rc)) {
        try {
            FehlerWerfen(SQL_HANDLE_DBC, dbc, this, "SQLDriverConnect");
        } catch (...) {
            SQLFreeHandle(SQL_HANDLE_DBC, dbc);
            Close();
            throw;
        }
    }
    m_hDbc = dbc;
    std::array<SQLCHAR, 64> name{};
    SQLSMALLINT laenge = 0;
    if (SQL_SUCCEEDED(SQLGetInfo(dbc, SQL_DBMS_NAME, name.data(), static_cast<SQLSMALLINT>(name.size()), &laenge))) {
        const std::string_view dbms(reinterpret_cast<const char*>(name.data()));
        if (dbms.starts_with("SQLite")) m_Maschine = DbMaschine::SQLite;
        else if (dbms.starts_with("PostgreSQL")) m_Maschine = DbMaschine::PostgreSQL;
    }
}

void CDatabase::Close()
{
    // Each recordset's Close takes it off the list.
    while (!m_OffeneSaetze.empty()) m_OffeneSaetze.back()->Close();
    if (m_hDbc != nullptr) {
        SQLDisconnect(m_hDbc);
        SQLFreeHandle(SQL_HANDLE_DBC, m_hDbc);
        m_hDbc = nullptr;
    }
    if (m_hEnv != nullptr) {
        SQLFreeHandle(SQL_HANDLE_ENV, m_hEnv);
        m_hEnv = nullptr;
    }
    m_Maschine = DbMaschine::Unbekannt;
}

long CDatabase::ExecuteSQL(const std::string& sql, std::span<const CDbWert> parameter)
{
    COdbcAnweisung anweisung(*this);
    anweisung.Ausfuehren(sql, parameter);
    return anweisung.GeaenderteZeilen();
}

void CDatabase::BeginTrans()
{
    if (!IsOpen()) throw CDbFehler(CDbFehler::Art::Treiber, "08003", 0, "connection not open");
    if (!SQL_SUCCEEDED(SQLSetConnectAttr(m_hDbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0)))
        FehlerWerfen(SQL_HANDLE_DBC, m_hDbc, this, "BeginTrans");
}

void CDatabase::CommitTrans() { TransaktionBeenden(true); }

void CDatabase::Rollback() { TransaktionBeenden(false); }

void CDatabase::TransaktionBeenden(bool festschreiben)
{
    if (!IsOpen()) throw CDbFehler(CDbFehler::Art::Treiber, "08003", 0, "connection not open");
    const SQLRETURN rc = SQLEndTran(SQL_HANDLE_DBC, m_hDbc, festschreiben ? SQL_COMMIT : SQL_ROLLBACK);
    // Autocommit comes back even when the end failed: the connection must
    // not stay in a transaction nobody closes.
    SQLSetConnectAttr(m_hDbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
    if (!SQL_SUCCEEDED(rc)) FehlerWerfen(SQL_HANDLE_DBC, m_hDbc, this, festschreiben ? "CommitTrans" : "Rollback");
}

void CDatabase::Anmelden(CRecordset* satz)
{
    if (std::find(m_OffeneSaetze.begin(), m_OffeneSaetze.end(), satz) == m_OffeneSaetze.end())
        m_OffeneSaetze.push_back(satz);
}

void CDatabase::Abmelden(CRecordset* satz) { std::erase(m_OffeneSaetze, satz); }
