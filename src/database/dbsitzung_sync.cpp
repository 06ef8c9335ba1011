// What the session does between login and logout: the queue of common
// data, the write of own changes and the timer's tick.

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>
#include <vector>

#include "base/dbtimerpause.h"
#include "database/dbsitzung.h"
#include "database/dbtab.h"
#include "database/dbtabcommondata.h"
#include "database/dbtablesson.h"
#include "database/dbtablessonelement.h"
#include "database/dbtabtableinfo.h"
#include "database/dbtabuser.h"
#include "database/dbtabversion.h"
#include "database/dbfehler.h"
#include "database/dbsitzungdienste.h"
#include "database/recordset.h"
#include "base/logdatei.h"
#include "base/meldung.h"
#include "base/texttabelle.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/schule.h"
#include "model/untliste.h"

void CDbSitzung::QueueCommonData(std::uint32_t block)
{
    if (std::find(m_CommonDataIds.begin(), m_CommonDataIds.end(), block) == m_CommonDataIds.end()) {
        m_CommonDataIds.push_back(block);
    }
}

int CDbSitzung::WriteQueuedCommonData()
{
    std::vector<std::uint32_t> bleiben;
    int geschrieben = 0;
    for (const std::uint32_t block : m_CommonDataIds) {
        bool fehler = false;
        geschrieben += m_pCommonData->WriteCommonData(0, block, fehler);
        // A block whose row could not be stored is written again by the
        // next cycle, so that the other users still get the setting.
        if (fehler) bleiben.push_back(block);
    }
    m_CommonDataIds = std::move(bleiben);
    return geschrieben;
}

int CDbSitzung::WriteCommonData(std::int32_t ersterZaehler, std::uint32_t block)
{
    if (!m_DbMode) return 0;
    return m_pCommonData->WriteCommonData(ersterZaehler, block);
}

namespace {

std::string DbZyklusKuerzel(const CDbSitzung& sitzung) { return "User:" + sitzung.m_strUser.substr(0, 2); }

// Sets the timer's pause for the time of a box or an update and puts the
// earlier value back.
class CDbPauseSetzen {
public:
    CDbPauseSetzen() : m_nVorher(g_nDbTimerPause.exchange(1)) {}
    CDbPauseSetzen(const CDbPauseSetzen&) = delete;
    CDbPauseSetzen& operator=(const CDbPauseSetzen&) = delete;
    ~CDbPauseSetzen() { g_nDbTimerPause = m_nVorher; }

private:
    int m_nVorher;
};

constexpr std::int64_t kDbWriteAbstand = 10000;
constexpr std::int64_t kDbWechselAbstand = 5000;

}  // namespace

int CDbSitzung::WriteOwnChanges(bool forced)
{
    if (!m_DbMode) return 1;
    AenderungenAbleiten();
    if (m_PendingTabs.empty() && m_CommonDataIds.empty()) return 1;
    const int modus = CDbTabVersion::kUpdateDb | (forced ? CDbTabVersion::kNichtWarten : 0);
    if (m_pVersion->SignalVersion(modus) == 0) return 0;
    m_Zeitmessung.Start(0);
    DbUpdateRec();
    // The ids and sort numbers the write handed out are the rows' now.
    FingerabdrueckeErfassen();
    m_pVersion->SignalVersion(CDbTabVersion::kUpdateDb | CDbTabVersion::kZuruecksetzen);
    m_Zeitmessung.Stop(0);
    return 1;
}

int CDbSitzung::DbUpdateRec()
{
    WriteQueuedCommonData();
    // The entries queued so far are written; those added meanwhile wait.
    std::vector<std::pair<CDbTab*, std::size_t>> anzahl;
    for (CDbTab* tab : m_PendingTabs) tab->VergangeneEntfernen();
    for (CDbTab* tab : m_PendingTabs) {
        m_CurTab = tab;
        if (tab->m_bIsSubTable) {
            for (CDbTab* owner : tab->m_aPendingOwners) owner->CreateTermCopy();
        } else {
            tab->CreateTermCopy();
            auto& liste = tab->m_aPending;
            std::erase_if(liste, [](const CDbAenderung& e) { return (e.m_nBits & 6) == 6 && !e.m_Objekt.Leer(); });
            int neue = 0;
            for (std::size_t i = 0; i < liste.size(); ++i) {
                if (liste[i].m_Objekt.Leer()) continue;
                tab->SelectPendingElement(liste[i]);
                if (tab->GetCurElement() != nullptr && tab->GetElementId() == 0) liste[i].m_nBits |= 2;
                if (tab->SelectPending(static_cast<int>(i)) && tab->GetElementId() == 0) ++neue;
            }
            std::int32_t id = 0;
            std::int32_t sortId = 0;
            if (neue != 0 && m_pTableInfo->ReserveIds(neue, *tab, id, sortId, 0)) {
                for (std::size_t i = 0; i < liste.size(); ++i) {
                    if (liste[i].m_Objekt.Leer()) continue;
                    tab->SelectPendingElement(liste[i]);
                    if ((liste[i].m_nBits & 2) == 0 || tab->GetElementId() != 0) continue;
                    tab->SetElementId(id++);
                    tab->SetSortId(sortId++);
                }
            }
        }
        anzahl.emplace_back(tab, tab->m_aPending.size());
    }
    WriteLogLine(DbZyklusKuerzel(*this) + " DbUpdateRec Db.m_CounterNew = " + std::to_string(m_CounterNew) +
                 "   *************************");
    for (auto& [tab, n] : anzahl) {
        m_CurTab = tab;
        if (n != 0) tab->WritePending(n);
        KonflikteMelden(*tab);
    }
    m_CurTab = nullptr;
    // Accessors whose every entry is written leave the list; those with
    // entries queued meanwhile stay.
    std::erase_if(m_PendingTabs, [](const CDbTab* tab) { return tab->m_aPending.empty(); });
    return 1;
}

void CDbSitzung::KonflikteMelden(CDbTab& tab)
{
    if (tab.GetKonflikte().empty()) return;
    const CDbTab* liste = tab.m_bIsSubTable && tab.GetCurOwner() != nullptr ? tab.GetCurOwner() : &tab;
    m_strKonflikte += "\n" + liste->GetListText() + ": " + tab.GetKonflikte();
    tab.KonflikteLeeren();
}

int CDbSitzung::ReadOthersChanges()
{
    // Own changes are queued before other users' rows overwrite them.
    AenderungenAbleiten();
    if (m_pTableInfo->FindChangedTables() == 0) return 1;
    if (m_pVersion->SignalVersion(CDbTabVersion::kReadDb) == 0) return 0;
    DbUpdateMem();
    m_pVersion->SignalVersion(CDbTabVersion::kReadDb | CDbTabVersion::kZuruecksetzen);
    return 1;
}

int CDbSitzung::DbUpdateMem()
{
    const std::string kuerzel = DbZyklusKuerzel(*this);
    WriteLogLine(kuerzel + " DbUpdateMem-0 Db.m_CounterNew = " + std::to_string(m_CounterNew) +
                 "     +++++++++++++++++++");
    bool klassen = false;
    bool unterrichte = false;
    for (CDbTab* tab : m_ReadTabs) {
        if (tab->m_bNoReRead) continue;
        m_CurTab = tab;
        tab->DbUpdateMemTable();
        // Rows of lessons and coupling lines were read back.
        if (tab->GetTabCode() == CDbTabLesson::kCode || tab->GetTabCode() == CDbTabLessonElement::kCode) unterrichte = true;
        if (tab->m_bGeaendertImReRead || tab->m_bGeloeschtImReRead || tab->m_bNeueImReRead) {
            const int code = tab->GetTabCode();
            if (code == CDb::GetArtNr('K') || code == CDb::GetArtNr('F') || code == CDb::GetArtNr('L')) klassen = true;
            m_ViewHint |= 1;
        }
        tab->m_bGeloeschtImReRead = false;
        tab->m_bNeueImReRead = false;
    }
    m_CurTab = nullptr;
    m_ReadTabs.clear();
    // What was read is the table's content: it is not written back.
    FingerabdrueckeErfassen();
    // Own changes the re-read dropped for other users' rows are reported by
    // this cycle, not held until their table is written again.
    for (CDbTab* tab : m_Tabs) KonflikteMelden(*tab);
    WriteLogLine(kuerzel + " DbUpdateMem-99 Db.m_CounterNew = " + std::to_string(m_CounterNew) +
                 "     +++++++++++++++++++");
    // Lessons and coupling lines of other users recalculate the lesson list.
    if (unterrichte) {
        const CDbPauseSetzen pause;
        TheUntListe().SetAenderung(CUntListe::kGeaendert);
        TheUntListe().UpdateIfChanged(CUntListe::kOhneAnsichten);
    }
    if (klassen) {
        const CDbPauseSetzen pause;
        if (CElListe* liste = TheDaten().GetListe('K')) liste->UpdateIfChanged();
    }
    if (m_ViewHint != 0) {
        const CDbPauseSetzen pause;
        TheDaten().UpdateAllViews(static_cast<int>(m_ViewHint));
        m_ViewHint = 0;
    }
    return 1;
}

void CDbSitzung::DbTimerProc()
{
    const auto tick = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    DbTimerProc(tick.count());
}

void CDbSitzung::DbTimerProc(std::int64_t tick)
{
    // The timer may fire while another school is current (a run on a copy
    // of this one): the cycle compares, writes and reads this school.
    std::optional<CSchulAuswahl> auswahl;
    if (CSchule* eigene = EigeneSchule(); eigene != nullptr && eigene != &TheSchule()) auswahl.emplace(*eigene);
    CTimerZustand& t = m_Timer;
    t.tick = tick;
    if (m_CycleRunning) {
        if (g_nDbTimerPause == 1) return;
        const int grenze = m_Phase == 2 ? 40 : m_Phase == 4 ? 20 : 30;
        if (++t.ticksImZyklus <= grenze) return;
        {
            const CDbPauseSetzen pause;
            std::string text = MeldungText(-1027101) + "\n\n Status=" + std::to_string(m_Step) +
                               ", Status1=" + std::to_string(m_Phase);
            if (m_CurTab != nullptr && m_CurTab->GetRecord() != nullptr) {
                text += ", Table=" + m_CurTab->GetRecord()->GetDefaultSQL();
            }
            ShowMeldungText(text);
        }
        t.ticksImZyklus = 0;
        if (m_Phase == 2) m_Aktionen.clear();
        if (m_Phase == 3) m_PendingTabs.clear();
        m_CycleRunning = false;
        ++t.abgebrochen;
        if (t.abgebrochen >= 3 || (m_Phase >= 2 && m_Phase <= 4)) {
            t.abgebrochen = 0;
            Logout();
            return;
        }
    }
    t.ticksImZyklus = 0;
    // A lost connection is sought again first; nothing else runs till then.
    if (!VerbindungWiederherstellen(tick)) return;
    m_Step = 52;
    m_Phase = 0;
    m_CurTab = nullptr;
    m_CycleRunning = true;
    // The session may end inside the cycle (a logout): nothing of it is
    // touched afterwards then.
    const auto ende = [this] {
        m_Step = 57;
        m_CycleRunning = false;
        m_Phase = 0;
    };
    try {
        if (!m_Aktionen.empty()) {
            m_Phase = 2;
            m_Step = 5202;
            ProcessAktionen();
            ende();
            return;
        }
        m_Phase = 1;
        m_Zeitmessung.Start(4);
        const bool angemeldet = m_pUserTab->OnTimer(tick);
        m_Zeitmessung.Stop(4);
        if (!angemeldet) return;
        if (m_ExclusiveAktion[0] != 0 || m_DiscardAktion) {
            ende();
            return;
        }
        if (m_LogoffRequest) {
            m_Step = 53;
            m_Phase = 3;
            WriteOwnChanges(true);
            m_Phase = 5;
            ende();
            IDbZeitgeber* zeitgeber = GetDbZeitgeber();
            if (m_TimerId != 0 && zeitgeber != nullptr) zeitgeber->Kill(m_TimerId);
            m_TimerId = 0;
            m_Step = 54;
            if (zeitgeber != nullptr) zeitgeber->HauptfensterSchliessen();
            return;
        }
        if (t.letzterWrite > tick || t.letzterRead > tick) t.letzterWrite = t.letzterRead = 0;
        if (tick - t.letzterWrite >= kDbWriteAbstand && tick - t.letzterRead >= kDbWechselAbstand && !t.readFaellig) {
            m_Phase = 3;
            WriteLogLine(DbZyklusKuerzel(*this) + " Db.m_CounterNew = " + std::to_string(m_CounterNew) +
                         " Db.DbUpdateRec+++++++");
            m_Step = 5501;
            if (WriteOwnChanges(false) != 0) {
                t.letzterWrite = tick;
                t.readFaellig = true;
            } else {
                // The version row may be held by another user, or the
                // connection lost; the latter is sought again.
                VerbindungPruefen();
            }
        } else if (tick - t.letzterRead >= kDbWriteAbstand && tick - t.letzterWrite >= kDbWechselAbstand &&
                   t.readFaellig) {
            m_Phase = 4;
            WriteLogLine(DbZyklusKuerzel(*this) + " Db.m_CounterNew = " + std::to_string(m_CounterNew) +
                         " Db.DbUpdateMem+++++++");
            m_Zeitmessung.Start(1);
            const int gelesen = ReadOthersChanges();
            m_Zeitmessung.Stop(1);
            if (gelesen != 0) {
                t.letzterRead = tick;
                t.readFaellig = false;
            } else {
                VerbindungPruefen();
            }
        }
        if (!m_strKonflikte.empty()) {
            {
                const CDbPauseSetzen pause;
                ShowMeldung(-1026601, m_strKonflikte);
            }
            WriteLogLine(DbZyklusKuerzel(*this) + " Db.m_CounterNew = " + std::to_string(m_CounterNew) + " " +
                         MeldungText(-1026601) + "  " + m_strKonflikte);
            m_strKonflikte.clear();
        }
    } catch (const CDbFehler& fehler) {
        m_pTableInfo->ShowDbError(fehler, 500, 0);
    } catch (const std::exception& fehler) {
        m_pTableInfo->ShowDbError(fehler, 501, 0);
    }
    ende();
}

void CDbSitzung::TimerTick()
{
    if (!m_DbMode) return;
    // A box outside a cycle starts none: its message loop would run the
    // cycle inside the box. The box about a lost connection lets the
    // attempts to connect again run.
    if (g_nDbTimerPause == 1) {
        if (m_Verbindung.weg && m_Verbindung.boxOffen) {
            const auto tick = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now().time_since_epoch());
            VerbindungWiederherstellen(tick.count());
        }
        return;
    }
    DbTimerProc();
}

bool CDbSitzung::ReserviereNummern(std::span<ReservierteUntNummer> nummern)
{
    CDbTab* unterricht = FindTab(CUntDbDienst::kAktionUnt);
    if (unterricht == nullptr || nummern.empty()) return false;
    std::int32_t erstesId = 0;
    std::int32_t ersteSortId = 0;
    // Only a block read back as this user's own is handed out.
    if (!m_pTableInfo->ReserveIds(static_cast<int>(nummern.size()), *unterricht, erstesId, ersteSortId, 1)) return false;
    for (std::size_t i = 0; i < nummern.size(); ++i) {
        const auto schritt = static_cast<std::int32_t>(i);
        nummern[i] = {erstesId + schritt, ersteSortId + schritt};
    }
    return true;
}
