// The session's whole-model write and the deletion of a school's rows.

#include <cstddef>
#include <exception>
#include <optional>
#include <string>

#include "base/texttabelle.h"
#include "database/datenbank.h"
#include "database/dbsitzung.h"
#include "database/dbsitzungdienste.h"
#include "database/dbtab.h"
#include "database/dbverwaltung.h"
#include "database/recordset.h"
#include "database/tabelleschreiben.h"
#include "document/hdoc.h"

namespace {

// The action that copies the model into a new version.
constexpr int kAktionNeueVersion = 223;
// The Version row's bracket of a whole-model write.
constexpr int kKlammerBeginn = 5;
constexpr int kKlammerEnde = 2;
constexpr int kKlausurenNachSchreiben = 4;

std::string TabText(const CDbTab& tab)
{
    return tab.GetRecord() != nullptr ? tab.GetRecord()->GetDefaultSQL() : std::string();
}

// The rows written until it ends are committed together, also when a table
// ends the write by an exception: what was written stays, as it would row by
// row.
class CDbTransaktion {
public:
    explicit CDbTransaktion(CDatabase& db) : m_Db(db) { m_Db.BeginTrans(); }
    CDbTransaktion(const CDbTransaktion&) = delete;
    CDbTransaktion& operator=(const CDbTransaktion&) = delete;
    ~CDbTransaktion()
    {
        try {
            m_Db.CommitTrans();
        } catch (const std::exception&) {
            // A failed commit leaves the rows unwritten; the connection is
            // back in autocommit either way.
        }
    }

private:
    CDatabase& m_Db;
};

// A table's write batch (CDatabase::StapelBeginnen). Festschreiben ends it
// with the commit's error; ended by an exception, it commits what was
// written, as row by row.
class CSchreibStapel {
public:
    explicit CSchreibStapel(CDatabase& db) : m_Db(db) { m_Db.StapelBeginnen(kStapelZeilen); }
    CSchreibStapel(const CSchreibStapel&) = delete;
    CSchreibStapel& operator=(const CSchreibStapel&) = delete;
    ~CSchreibStapel()
    {
        try {
            m_Db.StapelBeenden();
        } catch (const std::exception&) {
            // The error that ended the table is the one reported.
        }
    }
    void Festschreiben() { m_Db.StapelBeenden(); }

private:
    // The rows one failed row makes the batch write again at most.
    static constexpr std::size_t kStapelZeilen = 500;
    CDatabase& m_Db;
};

}  // namespace

void TabelleSchreiben(CDbSitzung& sitzung, CDbTab& tab)
{
    CDatabase& db = sitzung.m_Database;
    std::optional<CSchreibStapel> stapel;
    if (db.IsOpen() && db.Maschine() == DbMaschine::PostgreSQL) stapel.emplace(db);
    if (tab.m_bIsSubTable) tab.WriteSubTable(-1);
    else tab.WriteTable();
    if (stapel) stapel->Festschreiben();
}

int CDbSitzung::WriteModel(int flags)
{
    const bool ausAktion = (flags & 1) != 0;
    // A store from the menu outside a session logs its user in only for the
    // write; a session that runs keeps its login and its connection.
    const bool sitzungLief = m_DbMode && m_State == kOffen;
    if (!ausAktion && !sitzungLief) NeueAnmeldung();
    SetCounterNew(m_CounterLoaded);
    InitSession();
    if (!ausAktion && !sitzungLief) SchuleVorschlagen();
    // The dialog reads the users, schools and versions over the connection.
    Verbinden();
    m_State = kModellSchreiben;
    if (!ausAktion && RunLoginDialog(2) == 0) {
        if (sitzungLief) m_State = kOffen;
        return 0;
    }

    IDbSitzungUmgebung* umgebung = GetDbSitzungUmgebung();
    const std::string titel = LinguaText(40344, 2);
    if (umgebung != nullptr) umgebung->FortschrittOeffnen(static_cast<int>(m_Tabs.size()), titel);

    CHDoc::SetLetzteDatei({});
    AssignIds();
    DbVersionKlammer(*this, kKlammerBeginn);
    DbCommonDataSchreiben(*this, 0);

    const bool neueVersion = m_CurAktion.m_nItem == kAktionNeueVersion && m_CurAktion.m_nSubItem == 0;
    // SQLite writes the tables in one transaction, which halves the time of
    // a whole school; PostgreSQL each table in write batches.
    std::optional<CDbTransaktion> transaktion;
    if (m_Database.IsOpen() && m_Database.Maschine() == DbMaschine::SQLite) transaktion.emplace(m_Database);
    for (std::size_t i = 0; i < m_Tabs.size(); ++i) {
        CDbTab* tab = m_Tabs[i];
        m_CurTab = tab;
        if (neueVersion) tab->m_CounterLast = m_CounterLoaded;
        if (umgebung != nullptr) umgebung->FortschrittSetzen(static_cast<int>(i + 4), titel + " - " + TabText(*tab));
        if (tab->m_bNichtSchreiben) continue;
        TabelleSchreiben(*this, *tab);
    }
    m_CurTab = nullptr;
    transaktion.reset();

    DbKlausurenNeuNummerieren(*this, kKlausurenNachSchreiben);
    DbVersionKlammer(*this, kKlammerEnde);
    DbTableInfoAktualisieren(*this);
    FingerabdrueckeErfassen();
    if (umgebung != nullptr) umgebung->FortschrittSchliessen();
    if (!ausAktion) SpeichernBeenden(sitzungLief);
    return 1;
}

void CDbSitzung::SpeichernBeenden(bool sitzungLief)
{
    if (sitzungLief) {
        m_State = kOffen;
        return;
    }
    // The user the dialog logged in for the store leaves again: no row may
    // name a user who is not working in the version.
    m_pUserTab->LogoutUser();
    m_DbMode = false;
    m_State = kKeineSitzung;
    DienstAbgleichen();
    m_Database.Close();
}

int CDbSitzung::DeleteData(std::int32_t school, std::int32_t year, std::int32_t version)
{
    bool ok = true;
    for (CDbTab* tab : m_Tabs) {
        // One failed table does not stop the others.
        if (!tab->DeleteRows(school, year, version)) ok = false;
    }
    if (!DbVerwaltungLoeschen(*this, DbVerwaltungsTabelle::Version, school, year, version)) ok = false;
    if (!DbVerwaltungLoeschen(*this, DbVerwaltungsTabelle::TableInfo, school, year, version)) ok = false;
    if (!ok) return 0;
    if (version != 0) return 1;
    DbVerwaltungLoeschen(*this, DbVerwaltungsTabelle::SchoolYear, school, year, 0);
    if (year != 0) return 1;
    return DbVerwaltungLoeschen(*this, DbVerwaltungsTabelle::School, school, 0, 0) ? 1 : 0;
}
