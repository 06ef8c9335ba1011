#pragma once
// CDbSitzung: the database session of a school (a part of its CSchule):
// the connection that the school's table recordsets share, what the session
// knows of the login, and the registry of the table accessors in their load
// order. Outside database mode (m_DbMode 0) every operation of the session
// returns at once with its neutral result.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/datenbank.h"
#include "database/dbzeitmessung.h"
#include "model/untdatenbank.h"

class CBandBed;
class CDbFehler;
class CDbObjekt;
class CDbTab;
class CDbTabCommonData;
class CDbTabSchool;
class CDbTabSchoolYear;
class CDbTabTableInfo;
class CDbTabUserGroup;
class CDbTabVersion;
class CElement0;
class CElListe;
class CRecordset;
class CUnt;
namespace db {
class CDbTabUser;
}

// One user action of the change queue: item, sub-item and options.
struct CDbAktion {
    std::int32_t m_nItem = 0;
    std::int32_t m_nSubItem = 0;
    std::int32_t m_nOptionen = 0;
};

class CSchule;

class CDbSitzung final : public CUntDbDienst {
public:
    // Connection states (m_State).
    static constexpr std::uint8_t kKeineSitzung = 0;
    static constexpr std::uint8_t kOffen = 1;
    static constexpr std::uint8_t kAnmelden = 8;
    static constexpr std::uint8_t kModellSchreiben = 9;

    CDbSitzung();
    CDbSitzung(const CDbSitzung&) = delete;
    CDbSitzung& operator=(const CDbSitzung&) = delete;
    ~CDbSitzung() override;

    // The settings section of the last login.
    static constexpr std::string_view kSektion = "Database";
    // The data source of the connection.
    static constexpr std::string_view kDatenquelle = "kvHorix";
    // The sync timer.
    static constexpr std::uint32_t kTimerId = 5;
    static constexpr int kTimerMillisekunden = 1000;

    // ---- Login and logout ------------------------------------------------

    // Reads the last login into the members and registers the accessors in
    // load order.
    void InitSession();
    // Writes the last login (nothing without a school number; User only
    // when there is one).
    void SaveLastLogin() const;
    // Takes school, school-year and version text from a document name
    // "DB~school~year~version"; false when it is no database name.
    bool ParseDbName(std::string_view name);
    // The document name of the session.
    [[nodiscard]] std::string GetDbName() const;
    // m_strVersion; bit 0 of `flags` puts "Version: " before it.
    [[nodiscard]] std::string GetVersionText(int flags) const;
    // The login dialog (mode 1 log in, 2 write the model); 1 on OK.
    int RunLoginDialog(int modus);
    // The whole login road; 1 logged in and loaded, 0 cancelled. A
    // connection that cannot be opened throws CDbFehler.
    int Connect();
    // The session of a newly opened document's school takes the login of
    // `von` (the session that ran the dialog), which lets it go.
    void LoginUebernehmen(CDbSitzung& von);
    // The full load of the session's school, school year and version; 1
    // loaded, 0 aborted.
    int LoginRead();
    // Writes the whole model into the database; bit 0 of `flags`: from a
    // finished action (no dialog, the connection stays open). 1 written, 0
    // the login dialog was cancelled.
    int WriteModel(int flags);
    // Writes what is pending and ends database mode; 1 when a session was
    // closed. The document closes with it unless `dokumentBehalten` (the
    // school goes on as a data file: Save As).
    int Logout(bool dokumentBehalten = false);
    // Deletes the rows of a school, a school year (version 0) or the whole
    // school (year 0) from every table; 1 done, 0 failed.
    int DeleteData(std::int32_t school, std::int32_t year, std::int32_t version);

    // The connect string of the connection; the data source "kvHorix"
    // unless a test names its own database. Never logged nor shown.
    void SetVerbindung(std::string verbindung) { m_strVerbindung = std::move(verbindung); }
    // Opens the connection unless it is open.
    void Verbinden();
    // The school the session registered in while database mode is on;
    // null before, and once that school has gone.
    [[nodiscard]] CSchule* EigeneSchule() const;
    // The current school is the session's (or the session registered in
    // none yet): what compares the model with the tables works only then.
    [[nodiscard]] bool InEigenerSchule() const;

    // ---- Counters and ids -------------------------------------------------

    void SetCounterNew(std::int32_t counter);
    // A new administration row's change counter: the greatest of the row's
    // own, m_CounterLoaded and m_CounterNew, plus 1, becomes both session
    // counters.
    std::int32_t NextCounter(std::int32_t zeile = 0);
    // Gives every object of the master-data, lesson and format tables a
    // database id.
    void AssignIds();
    // Updates the recordset's current row and closes it.
    static void UpdateAndClose(CRecordset& record);

    // ---- The sync cycle ------------------------------------------------

    // Queues a common-data block for the next write cycle (once).
    void QueueCommonData(std::uint32_t block);
    // Writes the queued common-data blocks; a block a row of which could
    // not be stored stays queued for the next cycle. The rows written.
    int WriteQueuedCommonData();
    // Writes the queued own changes; `forced` takes the version row even
    // while another user holds it. 1 written or nothing to write, 0 the
    // version row could not be taken (the changes stay queued).
    int WriteOwnChanges(bool forced);
    int DbUpdateRec();
    // Reads the rows other users changed; 0 when the version row could not
    // be taken.
    int ReadOthersChanges();
    // Queues the changes of the model that differ from the accessors'
    // fingerprints (no report of an editing routine needed); runs before
    // each write and each re-read (dbtab_ableitung.cpp).
    void AenderungenAbleiten();
    // The accessors record what the table holds now: after the load, a
    // whole write and a re-read.
    void FingerabdrueckeErfassen();
    int DbUpdateMem();
    // Moves the accessor's conflict text, under its list's name, into the
    // cycle's report.
    void KonflikteMelden(CDbTab& tab);
    // Processes the queued finished actions (rewrites, common data, the
    // whole model); they stay queued while the version row is held.
    int ProcessAktionen();
    // One tick of the sync timer, with the tick count in milliseconds.
    void DbTimerProc();
    void DbTimerProc(std::int64_t tick);
    // The timer's tick: skipped while a message box pauses the timer, but
    // for the attempts to connect again while the lost connection is told.
    void TimerTick();

    // ---- The connection after it was lost (dbsitzung_verbindung.cpp) ----

    // Whether the failure lost the connection (the driver says so, or the
    // connection no longer answers); then the timer reconnects and no
    // further box is shown for the failures meanwhile.
    bool VerbindungVerloren(const CDbFehler& fehler);
    [[nodiscard]] bool IsVerbindungWeg() const { return m_Verbindung.weg; }
    // Asks the connection of a running session whether it still answers;
    // false (and lost from now on) when not.
    bool VerbindungPruefen();
    // The timer's tick while the connection is lost: one message, then new
    // attempts at growing distances. True when the connection is back (or
    // was never lost).
    bool VerbindungWiederherstellen(std::int64_t tick);

    // ---- The accessors ------------------------------------------------

    // The accessors of the administration tables, which the load order
    // does not register.
    [[nodiscard]] CDbTabTableInfo& TableInfoTab() const { return *m_pTableInfo; }
    [[nodiscard]] db::CDbTabUser& UserTab() const { return *m_pUserTab; }
    [[nodiscard]] CDbTabVersion& VersionTab() const { return *m_pVersion; }
    [[nodiscard]] CDbTabSchool& SchoolTab() const { return *m_pSchool; }
    [[nodiscard]] CDbTabSchoolYear& SchoolYearTab() const { return *m_pSchoolYear; }
    [[nodiscard]] CDbTabUserGroup& UserGroupTab() const { return *m_pUserGroup; }
    // The common-data accessor, the first of the load order.
    [[nodiscard]] CDbTabCommonData& CommonDataTab() const { return *m_pCommonData; }

    // Takes an accessor into the session's ownership: InitSession registers
    // it after those added before, with its recordset, its model list and
    // its sub-tables (accessors the session owns, added before or after).
    CDbTab& TabHinzufuegen(std::unique_ptr<CDbTab> tab, CRecordset* record, CElListe* liste,
                           std::vector<CDbTab*> subTabs = {});
    // The same with the accessor's recordset, which the session keeps too.
    CDbTab& TabHinzufuegen(std::unique_ptr<CDbTab> tab, std::unique_ptr<CRecordset> record, CElListe* liste,
                           std::vector<CDbTab*> subTabs = {});

    // The table code of both time-request accessors.
    static constexpr int kZeitwunschCode = 155;
    // The table code of the periods (terms) accessor.
    static constexpr int kTermsCode = 152;

    // The registered accessor with the table code, null when none is
    // registered. Code 155 (time requests) chooses by the element: a
    // lesson's go to the lesson accessor, any other element's to the other
    // one.
    [[nodiscard]] CDbTab* FindTab(int code) const;
    [[nodiscard]] CDbTab* FindTab(int code, const CUnt* unt) const;
    [[nodiscard]] CDbTab* FindTab(int code, const CElement0* element) const;
    // The accessor of the code for the queued object (a lesson: its own).
    [[nodiscard]] CDbTab* FindTab(int code, const CDbObjekt& objekt) const;

    // The kind letter of a table code, blank when none (the inverse of
    // CDb::GetArtNr).
    [[nodiscard]] static char GetArtLetter(int code);
    // The table code of a two-character window code (first character in
    // the high byte); 0 for any other.
    [[nodiscard]] static std::uint8_t GetArtNrByCode(std::uint16_t code);

    // ---- CUntDbDienst: what the model asks while connected --------------

    // Database mode, as the model sees it: only in the session's own
    // school. A copy of the school (an optimiser run, an import's saved
    // state) works as without database and never reaches the queue.
    [[nodiscard]] bool IsDbModus() const override { return m_DbMode && InEigenerSchule(); }
    [[nodiscard]] bool IsSynchron() const override { return m_DbMode && m_State == kOffen; }
    [[nodiscard]] bool IsDbLaden() const override { return m_DbMode && m_State == kAnmelden; }
    // The length the column of the mask field keeps (dbsitzung_textgrenzen.cpp).
    [[nodiscard]] std::size_t TextGrenze(int feldId) const override;
    bool ReserviereNummern(std::span<ReservierteUntNummer> nummern) override;
    // Lessons and band conditions in the change queue
    // (dbsitzung_unterricht.cpp).
    int UpdateDb(CUnt& unt, int aktion, int unterCode, int modus, int optionen) override;
    int UpdateDbBandBed(CBandBed& bedingung, int modus) override;
    // Calendar days and exams in the change queue, and the numbers of new
    // absences and events (dbsitzung_kalender.cpp).
    int UpdateDbTag(int tag, int aktion, int unterCode, int modus, int optionen) override;
    int UpdateDbKlausur(int nummer, int aktion, int unterCode, int modus) override;
    std::int32_t NeueNummer(int aktion) override;
    // The change queue (dbsitzung_queue.cpp).
    int UpdateDbObjekt(CElement0& objekt, int aktion, int unterCode, int modus, int optionen) override;
    // Queues the change of any stored object, element or not, in the table
    // of the action code (and the sub-table of the sub-code): new, changed
    // or deleted (modus bits 2, 1, 4). A new or deleted object queues its
    // sub-tables with rows too.
    int UpdateDbEintrag(const CDbObjekt& objekt, int aktion, int unterCode, int modus, int optionen);
    int UpdateDbListe(char art, int aktion, int modus, int optionen) override;
    // Queues one entry without object in the accessor: its next write
    // goes over its whole list or container.
    int GanzeTabelleVormerken(CDbTab& tab, int modus);
    int QueueElement(const void* hoerer, int& zaehler, int aktion) override;
    int BeginAktion(int aktion, int sub, int) override;
    void EndAktion(int aktion, int sub, int optionen) override;
    int WriteCommonData(std::int32_t ersterZaehler, std::uint32_t block) override;
    // The rights and edit checks, answered by the User accessor
    // (dbsitzung_rechte.cpp).
    int CheckEdit(const CElement0* objekt, int art, int unterArt, int flags) override;
    int CheckEditModus(const CElement0* objekt, int art, int unterArt, int flags, int modus) override;
    int CheckEditUnt(const CUnt& unt, int art, int unterArt, int flags) override;
    int CheckRecht(int recht, int unter, int flags) override;
    int HatRecht(int recht, int unter, int flags) override;
    int CheckAlleinBenutzer(int recht, int unter, int flags) override;
    void ResetRecht() override;
    int HatPeriodenRecht(int periodeDbNr) override;

    // The registered accessors in load order (the session owns them, see
    // TabHinzufuegen).
    std::vector<CDbTab*> m_Tabs;
    // The accessor of the lessons' time requests (code 155 like the
    // other elements' one, which FindTab gives otherwise).
    CDbTab* m_pUntZeitwunschTab = nullptr;
    // Accessors holding queued own changes, and those whose rows other
    // users changed.
    std::vector<CDbTab*> m_PendingTabs;
    std::vector<CDbTab*> m_ReadTabs;
    // Finished user actions not yet processed.
    std::vector<CDbAktion> m_Aktionen;
    // Common-data block ids queued for writing.
    std::vector<std::uint32_t> m_CommonDataIds;

    std::string m_strSchoolNo;      // school number as entered
    std::string m_strSchoolId;      // m_SchoolId as decimal text
    std::string m_strSchoolYearNo;  // school year as entered
    std::string m_strSchoolYearId;  // m_SchoolYearId as decimal text
    std::string m_strUser;          // the logged-in user's name
    std::string m_strVersion;       // m_Version as decimal text
    std::string m_strCounterNew;    // m_CounterNew as decimal text
    std::string m_strKonflikte;     // rows not written because others changed them
    // The element the accessors' conflict texts named last (shared by all
    // accessors of the session, so that one element is named once).
    std::string m_strLetzterKonflikt;

    std::int32_t m_UserId = 0;  // the logged-in user's number, 0 none
    std::int32_t m_SchoolYearId = 0;
    std::int32_t m_Version = 0;  // 1..255
    std::int32_t m_SchoolId = 0;
    // The version change counter the model reflects; 1 for a version that
    // did not exist at login.
    std::int32_t m_CounterLoaded = 1;
    // The change counter that stamps the rows of the current write cycle.
    std::int32_t m_CounterNew = 0;
    std::uint32_t m_TimerId = 0;   // the running sync timer, 0 none
    std::uint32_t m_ViewHint = 0;  // view-refresh hints collected while re-reading
    std::int32_t m_Step = 0;       // last step reached inside a sync cycle
    std::int32_t m_Phase = 0;      // phase of the running timer cycle
    CDbAktion m_CurAktion;         // the action being processed
    CDbTab* m_CurTab = nullptr;    // accessor being worked on, named in error reports
    std::uint32_t m_NewVersion = 0;  // the version held no rows at login
    std::uint8_t m_State = kKeineSitzung;
    // No other user works on the same school, school year and version, so
    // rows may be removed rather than marked deleted.
    bool m_Alone = false;
    bool m_DbMode = false;
    bool m_CycleRunning = false;
    // The exclusive-use result taken at the start of the full load.
    bool m_AloneAtLogin = false;
    bool m_LogoffRequest = false;
    std::int32_t m_ExclusiveAktion[3] = {0, 0, 0};  // flag, item, sub-item
    bool m_DiscardAktion = false;
    std::int32_t m_ReservedAlone[3] = {0, 0, 0};  // flag, item, sub-item
    std::int32_t m_AktItem[2] = {0, 0};           // item and sub-item of the action last begun

    // What the timer keeps between its ticks.
    struct CTimerZustand {
        std::int64_t letzterWrite = 0;  // tick of the last successful write
        std::int64_t letzterRead = 0;   // tick of the last successful read
        bool readFaellig = false;       // a write succeeded, the read is next
        int ticksImZyklus = 0;          // ticks while a cycle still ran
        int abgebrochen = 0;            // cycles abandoned
        std::int64_t tick = 0;
    };
    CTimerZustand m_Timer;

    // The lost connection: shown once, tried again at growing distances.
    struct CVerbindungZustand {
        bool weg = false;
        bool gemeldet = false;
        bool boxOffen = false;  // its message is shown: the attempts go on meanwhile
        std::int64_t naechsterVersuch = 0;
        std::int64_t warten = 0;
    };
    CVerbindungZustand m_Verbindung;

    // The first InitSession registers the accessors of the model's tables
    // in load order; a test that builds a registry of its own turns it off.
    bool m_bModellTabellen = true;

    // The connection to the data source "kvHorix".
    CDatabase m_Database;
    // The session's timing slots.
    CDbZeitmessung m_Zeitmessung;

private:
    struct CTabEintrag {
        std::unique_ptr<CDbTab> tab;
        CRecordset* record = nullptr;
        CElListe* liste = nullptr;
        std::vector<CDbTab*> subTabs;
        std::unique_ptr<CRecordset> eigenerSatz;  // the recordset, when the session keeps it
    };

    // Registers the session with the model while database mode is on, and
    // takes it back when it is off.
    void DienstAbgleichen();
    // Forgets what an earlier login left: counters, queues, actions, the
    // empty-version mark.
    void NeueAnmeldung();
    // The connection is lost from now on, for the reason given.
    void Verloren(const std::string& grund);
    // The end of a whole-model write from the menu: a session that ran goes
    // on; otherwise the store's own login ends with its connection.
    void SpeichernBeenden(bool sitzungLief);
    void LastLoginLesen();
    // The store of a school from a data file proposes that school: its
    // number and school year, the last login's version when that was the
    // same school year of it, else version 1.
    void SchuleVorschlagen();
    // Registers the accessors of the model's tables with their recordsets
    // and lists (dbsitzung_tabellen.cpp).
    void ModellTabellenAnmelden();

    std::vector<CTabEintrag> m_TabObjekte;  // in load order
    // The school the session registered in (its own): the timer's cycle
    // works on it whichever school is current when the timer fires.
    CSchule* m_pSchule = nullptr;
    std::weak_ptr<const void> m_SchulLeben;
    bool m_bModellTabellenAngemeldet = false;
    std::string m_strVerbindung;
    // Declared after the connection: they go before it.
    std::unique_ptr<CDbTabTableInfo> m_pTableInfo;
    std::unique_ptr<db::CDbTabUser> m_pUserTab;
    std::unique_ptr<CDbTabVersion> m_pVersion;
    std::unique_ptr<CDbTabSchool> m_pSchool;
    std::unique_ptr<CDbTabSchoolYear> m_pSchoolYear;
    std::unique_ptr<CDbTabUserGroup> m_pUserGroup;
    std::unique_ptr<CDbTabCommonData> m_pCommonData;
};

// The session of the current school.
CDbSitzung& TheDbSitzung();
// The current school's session ends (Logout) unless it is logging in: the
// close command and the open of another document call this first.
void DbSitzungBeenden();
