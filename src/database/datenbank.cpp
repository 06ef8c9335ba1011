#include "database/datenbank.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "base/dienstregister.h"
#include "base/programm.h"
#include "database/dbfehler.h"
#include "database/detail/odbcanweisung.h"
#include "database/recordset.h"

using odbc_detail::FehlerWerfen;

namespace odbc_detail {

// A statement the batch ran in its open transaction, to run again after a
// rollback: its text, its values and the rows it changed.
struct CStapelAnweisung {
    std::string sql;
    std::vector<CDbWert> parameter;
    long zeilen = 0;
};

struct CStapel {
    std::size_t groesse = 0;
    std::vector<CStapelAnweisung> geschrieben;
};

}  // namespace odbc_detail

namespace {

// The statements a connection keeps prepared.
constexpr std::size_t kVorbereitetMax = 16;

// psqlODBC guards each statement inside a transaction with a savepoint of
// its own, three round trips a row; the batch undoes a failed statement
// itself, so the driver leaves that to the program. Other drivers ignore
// the keyword.
constexpr std::string_view kOhneAnweisungsSicherung = "Protocol=7.4-0;";

}  // namespace

IDbAnweisungsProtokoll* GetDbAnweisungsProtokoll() { return TheDienste().Get<IDbAnweisungsProtokoll>(); }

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
    std::string text = verbindung;
    if (!text.empty() && text.back() != ';') text += ';';
    text += kOhneAnweisungsSicherung;
    const SQLRETURN rc = SQLDriverConnect(dbc, nullptr, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS, nullptr, 0,
                                          nullptr, SQL_DRIVER_NOPROMPT);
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
    // A batch still open is not committed: the server rolls it back.
    m_pStapel.reset();
    m_Vorbereitet.clear();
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

long CDatabase::Ausfuehren(const std::string& sql, std::span<const CDbWert> parameter)
{
    const auto it = std::find_if(m_Vorbereitet.begin(), m_Vorbereitet.end(),
                                 [&](const auto& anweisung) { return anweisung->Vorbereitet() == sql; });
    std::unique_ptr<COdbcAnweisung> anweisung;
    if (it != m_Vorbereitet.end()) {
        anweisung = std::move(*it);
        m_Vorbereitet.erase(it);
    } else {
        anweisung = std::make_unique<COdbcAnweisung>(*this);
    }
    // A statement that fails is not kept.
    anweisung->Ausfuehren(sql, parameter);
    const long zeilen = anweisung->GeaenderteZeilen();
    anweisung->Schliessen();
    m_Vorbereitet.insert(m_Vorbereitet.begin(), std::move(anweisung));
    if (m_Vorbereitet.size() > kVorbereitetMax) m_Vorbereitet.pop_back();
    return zeilen;
}

long CDatabase::ExecuteSQL(const std::string& sql, std::span<const CDbWert> parameter)
{
    if (m_pStapel == nullptr) return Ausfuehren(sql, parameter);
    long zeilen = 0;
    try {
        zeilen = Ausfuehren(sql, parameter);
    } catch (const CDbFehler&) {
        // The engine may have given up the whole transaction with the
        // statement, or before it (a read that failed): the rows written so
        // far are written again, and the statement is tried alone once more.
        StapelWiederholen();
        try {
            zeilen = Ausfuehren(sql, parameter);
        } catch (const CDbFehler&) {
            StapelWiederholen();
            throw;
        }
    }
    odbc_detail::CStapel& stapel = *m_pStapel;
    stapel.geschrieben.push_back({sql, {parameter.begin(), parameter.end()}, zeilen});
    if (stapel.geschrieben.size() >= stapel.groesse) {
        stapel.geschrieben.clear();
        try {
            TransaktionBeenden(true);
        } catch (const CDbFehler&) {
            // Autocommit is on again: the batch goes on in a new
            // transaction, and the statement that filled it reports the
            // commit's error.
            BeginTrans();
            throw;
        }
        BeginTrans();
    }
    return zeilen;
}

void CDatabase::StapelWiederholen()
{
    auto& geschrieben = m_pStapel->geschrieben;
    std::size_t verloren = 0;
    for (bool nochmal = true; nochmal;) {
        nochmal = false;
        TransaktionBeenden(false);
        BeginTrans();
        for (auto it = geschrieben.begin(); it != geschrieben.end();) {
            bool gleich = false;
            try {
                gleich = Ausfuehren(it->sql, it->parameter) == it->zeilen;
            } catch (const CDbFehler&) {
                nochmal = true;
            }
            if (gleich) {
                ++it;
                continue;
            }
            // Another connection changed the row in between: the statement
            // no longer does what it did.
            ++verloren;
            it = geschrieben.erase(it);
            if (nochmal) break;
        }
    }
    if (verloren > 0) {
        throw CDbFehler(CDbFehler::Art::Treiber, "", 0,
                        std::to_string(verloren) +
                            " statement(s) written before a failed statement could not be written again");
    }
}

void CDatabase::StapelBeginnen(std::size_t groesse)
{
    if (m_pStapel != nullptr) throw std::logic_error("a write batch is already open");
    BeginTrans();
    m_pStapel = std::make_unique<odbc_detail::CStapel>();
    m_pStapel->groesse = std::max<std::size_t>(groesse, 1);
}

void CDatabase::StapelBeenden()
{
    if (m_pStapel == nullptr) return;
    m_pStapel.reset();
    TransaktionBeenden(true);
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
    // Statements prepared in a transaction that is given up are prepared
    // anew.
    if (!festschreiben) m_Vorbereitet.clear();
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
