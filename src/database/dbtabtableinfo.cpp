#include "database/dbtabtableinfo.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "database/datenbank.h"
#include "database/dbfehler.h"
#include "database/dbsitzung.h"
#include "database/dbtableinfo.h"
#include "database/dbtabversion.h"
#include "database/dbzeitmessung.h"

namespace {

// The timing slot of the TableInfo write after a table.
constexpr int kSlotDirekt = 3;
// A stored sort maximum this far above the loaded one is taken back.
constexpr std::int32_t kSortSpielraum = 1000;

}  // namespace

CDbTabTableInfo::CDbTabTableInfo(CDbSitzung& sitzung)
    : CDbTab(sitzung, kCode),
      m_pSatz(std::make_unique<CDbTableInfo>(kDbDsn, &sitzung.m_Database)),
      m_pReservierung(std::make_unique<CDbTableInfo>(kDbDsn, &sitzung.m_Database))
{
    Init(m_pSatz.get(), nullptr, {});
}

CDbTabTableInfo::~CDbTabTableInfo() = default;

void CDbTabTableInfo::ZeileFiltern(CRecordset& satz, const CDbTab& tab) const
{
    satz.m_Filter = GetFilterBedingungen(0);
    satz.m_Filter.push_back({"Type", DbVergleich::Gleich, static_cast<std::int32_t>(tab.GetTabCode())});
    satz.m_Filter.push_back({"ID", DbVergleich::Gleich, 0});
    satz.m_Sort.clear();
}

bool CDbTabTableInfo::ReserveIds(int anzahl, CDbTab& tab, std::int32_t& erstesId, std::int32_t& ersteSortId, int flags)
{
    // The login load reserves nothing: the maxima are checked after it.
    if (m_Sitzung.m_DbMode && m_Sitzung.m_State == CDbSitzung::kAnmelden) return false;
    if (anzahl <= 0 || !m_Sitzung.m_Database.IsOpen()) return false;
    CDbTableInfo& satz = (flags & 1) != 0 ? *m_pReservierung : *m_pSatz;
    ZeileFiltern(satz, tab);
    const std::int32_t user = m_Sitzung.m_UserId;
    bool eigen = false;
    try {
        if (satz.IsOpen()) satz.Requery();
        else satz.Open();
        std::vector<CDbWert> parameter{anzahl, anzahl, user};
        const std::string sql = "UPDATE " + SqlBezeichner("TableInfo") + " SET " + SqlBezeichner("IdMax") + " = " +
                                SqlBezeichner("IdMax") + " + ?, " + SqlBezeichner("SortIdMax") + " = " +
                                SqlBezeichner("SortIdMax") + " + ?, " + SqlBezeichner("USER_ID") + " = ?" +
                                SqlBedingungen(satz.m_Filter, parameter);
        for (int versuch = 0; versuch < kReservierVersuche && !eigen; ++versuch) {
            m_Sitzung.m_Database.ExecuteSQL(sql, parameter);
            if (m_fnNachReservierung) m_fnNachReservierung();
            satz.Requery();
            // Only a row that names this user as the last writer holds this
            // user's block; another user's number means the race was lost.
            if (satz.IsEOF() || satz.m_USER_ID != user) continue;
            erstesId = satz.m_IdMax - anzahl + 1;
            ersteSortId = satz.m_SortIdMax - anzahl + 1;
            eigen = true;
        }
    } catch (const CDbFehler&) {
        eigen = false;
    }
    satz.Close();
    return eigen;
}

void CDbTabTableInfo::StampTable(CDbTab& tab)
{
    m_Sitzung.m_Zeitmessung.Start(kSlotDirekt);
    CDbTableInfo& satz = *m_pSatz;
    std::int32_t zaehler = m_Sitzung.m_CounterNew;
    tab.m_CounterGeschrieben = zaehler;
    const std::int32_t user = m_Sitzung.m_UserId;
    const bool synchron = m_Sitzung.m_DbMode && m_Sitzung.m_State == CDbSitzung::kOffen;
    for (int versuch = 1; versuch <= kStempelVersuche; ++versuch) {
        try {
            // One statement that only raises the stamp: a cycle that
            // stamps later with a lower counter never takes back a higher
            // one that other users may have read up to already.
            ZeileFiltern(satz, tab);
            std::vector<CDbWert> parameter{zaehler, user};
            satz.m_Filter.push_back({"Counter", DbVergleich::Kleiner, zaehler});
            const std::string stempel = "UPDATE " + SqlBezeichner("TableInfo") + " SET " + SqlBezeichner("Counter") +
                                        " = ?, " + SqlBezeichner("USER_ID") + " = ?" +
                                        SqlBedingungen(satz.m_Filter, parameter);
            m_Sitzung.m_Database.ExecuteSQL(stempel, parameter);
            ZeileFiltern(satz, tab);
            if (!OpenRecordset(0) || satz.IsEOF() || satz.m_Counter <= zaehler || !synchron) break;
            // Another cycle with a higher counter stamped the table while
            // this one still wrote: a re-read up to that stamp may have
            // passed over this cycle's rows. They move to a new counter
            // above it, and the stamp follows.
            const std::int32_t hoeher = m_Sitzung.VersionTab().IncrementCounter(CDbTabVersion::kCounterLast);
            if (hoeher <= satz.m_Counter) continue;
            CRecordset* zeilen = tab.GetRecord();
            if (zeilen == nullptr) break;
            std::vector<CDbWert> werte{hoeher};
            std::vector<CDbBedingung> filter = tab.GetFilterBedingungen(0);
            // The cycle's counter was this user's alone: its rows are this
            // cycle's.
            filter.push_back({"Counter", DbVergleich::Gleich, zaehler});
            const std::string umstempeln = "UPDATE " + SqlBezeichner(zeilen->TabellenName()) + " SET " +
                                           SqlBezeichner("Counter") + " = ?" + SqlBedingungen(filter, werte);
            m_Sitzung.m_Database.ExecuteSQL(umstempeln, werte);
            zaehler = hoeher;
            tab.m_CounterGeschrieben = zaehler;
        } catch (const CDbFehler& fehler) {
            if (versuch >= kStempelVersuche - 1) ShowDbError(fehler, kFehlerStempelDb, 0);
        } catch (const std::logic_error& fehler) {
            ShowDbError(fehler, kFehlerStempel, 0);
            break;
        }
    }
    satz.Close();
    m_Sitzung.m_Zeitmessung.Stop(kSlotDirekt);
}

void CDbTabTableInfo::CheckTableInfo()
{
    std::vector<CDbTab*> tabs = m_Sitzung.m_Tabs;
    std::stable_sort(tabs.begin(), tabs.end(), [](const CDbTab* a, const CDbTab* b) { return a->GetTabCode() < b->GetTabCode(); });
    if (m_Sitzung.m_AloneAtLogin) {
        // Only the load's own flag follows the check: a user alone now is not
        // alone for good, so later deletions still mark rows for the others.
        const bool allein = m_Sitzung.m_Alone;
        m_Sitzung.m_AloneAtLogin = m_Sitzung.CheckAlleinBenutzer(0, 0, 0) != 0;
        m_Sitzung.m_Alone = allein;
    }
    // Two users who log in at the same moment check the same rows: the one
    // whose row changed under it reads the rows again and checks anew.
    for (int versuch = 1; versuch <= kStempelVersuche; ++versuch) {
        if (TableInfoPruefen(tabs, versuch == kStempelVersuche)) return;
    }
}

bool CDbTabTableInfo::TableInfoPruefen(const std::vector<CDbTab*>& tabs, bool melden)
{
    const bool allein = m_Sitzung.m_AloneAtLogin;
    CDbTableInfo& satz = *m_pSatz;
    satz.m_Filter = GetFilterBedingungen(-1);
    satz.m_Sort = {"SCHOOL_ID", "SCHOOLYEAR_ID", "VERSION_ID", "Type", "ID"};
    if (!OpenRecordset(0)) return true;
    if (m_fnNachPruefLesen) m_fnNachPruefLesen();
    bool fertig = true;
    try {
        int vorher = -1;
        const CDbTab* vorherTab = nullptr;
        for (CDbTab* tab : tabs) {
            const int code = tab->GetTabCode();
            // One row per code: the two time-request accessors share one,
            // and with it the counter their re-reads start from.
            if (code == vorher) {
                tab->m_CounterLast = vorherTab->m_CounterLast;
                continue;
            }
            vorher = code;
            vorherTab = tab;
            // Rows of codes no registered table has are passed over, so
            // that the row of this code is met.
            while (!IsEndOfTable() && satz.m_Type < code) MoveNext();
            if (IsEndOfTable() || satz.m_Type > code) {
                CDbTableInfo neu;
                SetCurrentElement(nullptr);
                CopyElementToSatz(neu, false);
                neu.m_Type = static_cast<std::uint8_t>(code);
                neu.m_Id = 0;
                neu.m_Counter = m_Sitzung.m_CounterLoaded;
                neu.m_IdMax = tab->m_MaxId;
                neu.m_SortIdMax = tab->m_MaxSortId;
                neu.m_LessonNrMax = tab->m_MaxLessonNr;
                satz.AddNew();
                satz.CopyFrom(neu);
                satz.Update();
                tab->m_CounterLast = m_Sitzung.m_CounterLoaded;
            } else {
                tab->m_CounterLast = std::max(tab->m_CounterLast, satz.m_Counter);
                if (allein || tab->m_MaxSortId < satz.m_SortIdMax - kSortSpielraum || satz.m_IdMax < tab->m_MaxId ||
                    satz.m_LessonNrMax < tab->m_MaxLessonNr) {
                    satz.Edit();
                    satz.m_SortIdMax = tab->m_MaxSortId;
                    satz.m_IdMax = allein ? tab->m_MaxId : std::max(satz.m_IdMax, tab->m_MaxId);
                    satz.m_LessonNrMax = allein ? tab->m_MaxLessonNr : std::max(satz.m_LessonNrMax, tab->m_MaxLessonNr);
                    satz.Update();
                }
                while (!IsEndOfTable() && satz.m_Type <= code) MoveNext();
            }
        }
    } catch (const CDbFehler& fehler) {
        if (melden) ShowDbError(fehler, kFehlerStempelDb, 0);
        fertig = melden;
    }
    satz.Close();
    return fertig;
}

int CDbTabTableInfo::FindChangedTables()
{
    CDbTableInfo& satz = *m_pSatz;
    SetFilter(0, 0);
    satz.m_Filter.push_back({"Counter", DbVergleich::Groesser, std::max(m_Sitzung.m_CounterLoaded - 5, 0)});
    if (!OpenRecordset(0)) return 0;
    auto& lesen = m_Sitzung.m_ReadTabs;
    int anzahl = 0;
    std::int32_t kleinster = INT_MAX;
    for (; !IsEndOfTable(); MoveNext()) {
        // A row of a table this program does not register (another program
        // version left it) has nobody to re-read it. A table two accessors
        // share (the time requests of the elements and of the lessons) is
        // re-read by both.
        for (CDbTab* tab : m_Sitzung.m_Tabs) {
            if (tab->GetTabCode() != satz.m_Type || tab->m_CounterLast >= satz.m_Counter) continue;
            if (tab->m_bNoReRead) {
                tab->m_CounterLast = m_Sitzung.m_CounterLoaded;
                continue;
            }
            if (std::find(lesen.begin(), lesen.end(), tab) == lesen.end()) {
                if (tab->m_bIsSubTable) lesen.push_back(tab);
                else lesen.insert(lesen.begin(), tab);
            }
            tab->m_CounterLastNae = satz.m_Counter;
            kleinster = std::min(kleinster, satz.m_Counter);
            ++anzahl;
        }
    }
    if (anzahl != 0) m_Sitzung.m_CounterLoaded = kleinster;
    satz.Close();
    // Owners first in code order, then the sub-tables in code order.
    const auto schluessel = [](const CDbTab* tab) { return tab->GetTabCode() + (tab->m_bIsSubTable ? 1000 : 0); };
    std::stable_sort(lesen.begin(), lesen.end(), [&](const CDbTab* a, const CDbTab* b) { return schluessel(a) < schluessel(b); });
    return anzahl;
}
