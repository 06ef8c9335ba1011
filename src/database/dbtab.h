#pragma once
// CDbTab: the base of the table accessors. Each table of the database has
// one accessor, which moves rows between the table's recordset and the model
// list the table serves; the session (CDbSitzung) registers them in load
// order and drives the load, the write and the sync through them.
//
// The base holds what every table shares: the owner and sub-table links,
// the walk over the list (also over the per-term copies of classes,
// teachers and rooms), finding and creating the element of a row, the
// common columns both ways, the filters, the full load, numbering and the
// error box. A table's accessor overrides the virtual operations where its
// table differs (key columns, sort, its own columns, sub-rows).
//
// What the base keeps between calls of one operation (the walk's flags and
// term counter, the deleted-row tracker) lives in each accessor: one
// accessor operation runs at a time.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "database/dbobjekt.h"
#include "database/dbwert.h"

class CDbElement0;
class CDbTab;
class CDbElementKlaLe;
class CDbFehler;
class CDbSitzung;
class CElement;
class CElement0;
class CElListe;
class CElPerioden;
class CRecordset;

// One queued change of the accessor's table.
struct CDbAenderung {
    CDbObjekt m_Objekt;  // empty: a change of the whole list (bit 8)
    std::int32_t m_nBits = 0;  // change bits; 2 marks a new object
    CDbTab* m_pOwner = nullptr;  // in a sub-table: the accessor of the owning element
    std::uint8_t m_nFehler = 0;  // cycles whose write of the entry failed
    std::uint8_t m_nTerm = 0;  // term index of the change
};

class CDbTab {
public:
    // Walk flags of First and Next.
    static constexpr int kErstesSofort = 0x01;  // First positions on the first element
    static constexpr int kPerioden = 0x08;       // visit the per-term copies
    // SetFilter flag: the filter of the full load.
    static constexpr int kFilterVollLaden = 0x01;
    // ExchangeFields / ExchangeKlaLeFields flags.
    static constexpr int kElementZuSatz = 0x01;
    static constexpr int kSatzZuElement = 0x02;
    static constexpr int kVorSchreiben = 0x04;
    // ShowDbError flags.
    static constexpr int kNochmalsOk = 0x01;
    static constexpr int kMitElement = 0x02;
    // Error codes of the base's boxes.
    static constexpr int kFehlerEinfuegenDb = 400;
    static constexpr int kFehlerEinfuegen = 401;
    static constexpr int kFehlerAendernDb = 402;
    static constexpr int kFehlerAendern = 403;
    static constexpr int kFehlerKeyFilterDb = 601;
    static constexpr int kFehlerKeyFilter = 602;
    static constexpr int kFehlerOeffnen = 801;
    // The table code of the reductions, whose rows need no name.
    static constexpr std::uint8_t kCodeAnrechnung = 23;

    CDbTab(CDbSitzung& sitzung, std::uint8_t tabCode);
    CDbTab(const CDbTab&) = delete;
    CDbTab& operator=(const CDbTab&) = delete;
    virtual ~CDbTab();

    // ---- Registration ----------------------------------------------------

    // Binds record and list and links the sub-tables (this accessor
    // becomes one of their owners, ascending by table code). The session
    // appends the accessor to its registry.
    virtual void Init(CRecordset* record, CElListe* liste, const std::vector<CDbTab*>& subTabs);
    // Lets a table bind its list before Init binds the one given.
    virtual void InitListe() {}
    // Called by the full load just before the accessor's own rows are read.
    virtual void AfterLoginRead() {}
    // After a load or re-read: a placeholder element (short name "." or
    // empty) is marked deleted when the list holds others.
    virtual void AfterRead();

    // ---- Elements and rows -----------------------------------------------

    [[nodiscard]] virtual bool IsEqualElement(const CElement0*, const CElement0*) const { return true; }
    [[nodiscard]] virtual bool IsEqualElementData(const CElement0*, const CElement0*) const { return true; }
    // The current element's id against the record's key, then (when the
    // record binds TERM_ID) its term against TERM_ID: -1, 0, +1.
    [[nodiscard]] virtual int CompareElementRecord(const CDbElement0& satz);
    // Type, key, Owner, TERM_ID, Number (not with flag 1) and Number1, each
    // only when `a` binds it.
    [[nodiscard]] virtual int CompareRecords(const CDbElement0& a, const CDbElement0& b, int flags) const;
    // The record's key against the key of the current owner's record.
    [[nodiscard]] virtual int CompareOwnerRecord(const CDbElement0& satz) const;
    // The element of the record's row, found or created; false for a
    // placeholder row (Name "." or empty), which creates nothing.
    virtual bool CreateMemCElement();
    // Reads the current row into the model (with a list: CreateMemCElement).
    virtual bool ReadSatz();
    // ReadSatz, then the table's own columns.
    virtual bool ReadSatzFields();
    // Sub-row tables build their desired records; the count.
    virtual int BuildSubSaetze() { return 0; }
    // A scratch record filled for the current element; every writing table
    // supplies it. The base shows that it was not.
    virtual CDbElement0* UpdateSatz(int zeile);
    // Marks the element deleted in the model.
    virtual CElement* DeleteMemElement(CElement* element);

    [[nodiscard]] virtual int GetSortCount() const { return static_cast<int>(m_aSortArray.size()); }
    [[nodiscard]] virtual int GetElementCount() const;
    [[nodiscard]] virtual int GetSatzCount() const { return 1; }
    [[nodiscard]] virtual std::string GetListText() const;
    // The element array: the list's base elements of per-term containers,
    // else its elements not deleted.
    virtual void FillSortArray();
    // The model element of the record's row, null when none.
    virtual CElement* FindMemElement(const CDbElement0& satz);
    // Whether FindMemElement found a model object for the row that is not
    // deleted (tables of other objects than elements keep their own).
    [[nodiscard]] virtual bool IsMemObjekt(const CElement* element) const;
    // The sub-row's owner as an object of the model, null when there is none
    // or it is deleted (FindOwnerElement for tables whose owners are
    // elements).
    virtual const void* FindOwnerObjekt(const CDbElement0& satz);
    // The id a new element of the current one would like to have (a
    // lesson's number); 0 for none.
    [[nodiscard]] virtual std::int32_t GetPreferredId() const { return 0; }
    // Key value i (from 1): 1 the current element's id, 2 its term.
    [[nodiscard]] virtual std::int32_t GetKeyValue(int i);
    [[nodiscard]] virtual std::int32_t GetElementId();
    [[nodiscard]] virtual std::string GetElementName(const CElement0* element) const;
    [[nodiscard]] virtual std::string GetElementText() const;

    // ---- Filters ---------------------------------------------------------

    // The filter of the login's rows as conditions: school, school year,
    // version; with a limit above 0 Counter below it; with the
    // current-term-only flag in normal operation with several terms the
    // current term's rows.
    [[nodiscard]] virtual std::vector<CDbBedingung> GetFilterBedingungen(std::int32_t counterLimit) const;
    // The table's rows carry a TERM_ID.
    [[nodiscard]] bool HatTermSpalte() const;
    // The same filter as the text of its conditions ("SCHOOL_ID = 5 and
    // ..."), for messages and logs; the recordset binds the values.
    [[nodiscard]] std::string GetFilter(std::int32_t counterLimit) const;
    // Key column i (from 1), empty after the last.
    [[nodiscard]] virtual std::string GetKeyColumn(int i) const;
    // The sort columns: the scope, then the table's key columns.
    [[nodiscard]] virtual std::vector<std::string> GetOrderBy() const;
    // Record filter and sort of the login's rows.
    virtual void SetFilter(std::int32_t counterLimit, int flags);
    // The record filter of the element's rows: the login's rows with the
    // key columns of the element.
    virtual void SetKeyFilter(CElement* element);
    // The record filter of a school, a school year (0 all) and a version (0
    // all).
    void SetSchoolFilter(std::int32_t school, std::int32_t year, std::int32_t version);

    // ---- Current element -------------------------------------------------

    [[nodiscard]] virtual std::int32_t GetSortId();
    [[nodiscard]] virtual std::int32_t GetSortIdAt(int i) const;
    // The current element's stored term index when the rows carry terms.
    [[nodiscard]] virtual std::uint8_t GetTermIndex() const;
    // The current element's own period number, 0 without element.
    [[nodiscard]] virtual std::int32_t GetElementTerm() const;
    [[nodiscard]] virtual int GetWindowType() const { return 4; }
    [[nodiscard]] virtual bool IsElementDeleted() const;
    // Makes pending entry i current; whether it is a new object.
    virtual bool SelectPending(int i);
    [[nodiscard]] virtual bool HasTermCopy() const;
    [[nodiscard]] virtual bool HasSubRows() const { return false; }
    virtual void AfterWriteTable() {}
    virtual void BeforeWriteTable() {}
    // The list keeps per-term copies (and there are several terms).
    [[nodiscard]] virtual bool IsPerTerm() const;
    // The current element belongs to the same per-term container as the
    // entry before it in the element array.
    [[nodiscard]] virtual bool IsSameTermOwner() const;
    // The rows carry a term each.
    [[nodiscard]] virtual bool HasTermRows() const;
    virtual void CreateTermCopy() {}
    virtual void SetElementId(std::int32_t id);
    virtual void SetSortId(std::int32_t sortId);
    virtual void SetCurrentElement(CElement* element);
    // The owner accessor of the record's Type becomes current, with its
    // element of the record's row.
    virtual CElement* FindOwnerElement(const CDbElement0& satz);
    // In the re-read: another user deleted the row of an object that is no
    // element of a list; whether the object was found and deleted.
    virtual bool DeleteMemObjekt(const CDbElement0& /*satz*/) { return false; }
    virtual void BeginSubRows() {}
    virtual void EndSubRows() {}
    // The table's own columns: flags kElementZuSatz, kSatzZuElement,
    // kVorSchreiben.
    virtual void ExchangeFields(CDbElement0& /*satz*/, int /*flags*/) {}

    // ---- Walk over the element array -------------------------------------

    // Starts the walk (flags remembered); with kErstesSofort positions on
    // the first element and answers as Next, else false.
    virtual bool First(int flags);
    // The next element (with kPerioden the next per-term copy); true at the
    // end.
    virtual bool Next(int flags);
    virtual void SwapArrayEntries(int i, int j);
    // Swaps two elements of the list (and their per-term containers).
    virtual void SwapElements(int i, int j);
    // Ids of entries i and j, then (per term) their terms: -1, 0, +1.
    [[nodiscard]] virtual int CompareArrayEntries(int i, int j, int flags) const;

    // ---- Load and write --------------------------------------------------

    // The full load of the table; the rows visited.
    int ReadTable();
    // The merge write of the whole table (the caller filled the element
    // array): rows of new elements inserted, changed rows updated, rows of
    // vanished elements marked Deleted; the rows written.
    virtual int WriteTable();
    // The rows of the current element; the rows written.
    int WriteElement();
    // One row with the conflict test: a row another user wrote after this
    // program read the table is left alone and named in the conflict text.
    // 1 when the row was written or removed, 0 when not (unchanged,
    // conflict, or the write failed).
    int WriteSatz(CDbElement0& soll, bool einfuegen);
    // A sub-row table over all its owners (rows of the filter below the
    // counter limit); leftover rows below the new counter are marked
    // Deleted. The rows written.
    int WriteSubTable(std::int32_t counterLimit);
    // The sub-rows of every element of the current owner.
    int WriteSubOwner();
    // Orders the desired sub-records (and numbers them with
    // m_bNumberSubSaetze).
    void SortSubSaetze();
    // Merges the desired sub-records of one owner element with the table.
    void WriteSubSaetze();
    // Adds an element (and the user who changed its row, unless 0) to the
    // conflict text; the same element twice in a row is named once.
    void AddConflictUser(const std::string& name, std::int32_t userId);
    // Deletes the rows of a school, school year (0 all) or version (0 all).
    bool DeleteRows(std::int32_t school, std::int32_t year, std::int32_t version);
    // Runs one statement on the record's connection; false when the
    // connection is not open or the statement fails.
    bool ExecuteSql(const std::string& sql, const std::vector<CDbWert>& parameter = {});
    // An open record is read again; otherwise opened read-only (flags bit
    // 0) or for changes. False when opening failed (the box is shown).
    bool OpenRecordset(int flags);
    // Reads the record's filter once: whether it selects a row.
    bool HasRow();
    // Reads every row of the table (no filter) into copies, in the order of
    // the key columns `sort`: a server without an order hands a changed row
    // over last, and a list shown twice would change its lines.
    template <class K>
    bool ReadAllRows(K& satz, std::vector<K>& zeilen, std::vector<std::string> sort)
    {
        satz.m_Filter.clear();
        satz.m_Sort = std::move(sort);
        if (!OpenRecordset(1)) return false;
        zeilen.clear();
        for (; !satz.IsEOF(); satz.MoveNext()) zeilen.push_back(satz);
        satz.Close();
        return true;
    }
    // Before a new administration row (school, version): the result 2 when
    // the open record found the id already (message 10261), 0 when the text
    // is longer than `laenge` letters (message 10262), else -1: go on.
    int CheckNewRow(std::string_view text, std::size_t laenge);
    // Opens the record for changes and makes its first row editable (true),
    // or starts a new row when the filter selects none (false).
    bool OpenForUpdate();
    // Record MoveNext; whether it stands past its last row.
    bool MoveNext();
    [[nodiscard]] bool IsEndOfTable() const { return m_bEof; }

    // ---- Finding elements ------------------------------------------------

    // The element of the table code's list with the id; for a list with
    // per-term copies its copy for the term (from 1).
    CElement* FindElement(int tabCode, std::int32_t id, std::int32_t term);
    // The per-term copies that exist and are not deleted, then the base
    // element; the element itself without per-term copies (unless deleted).
    int CollectTermCopies(int tabCode, std::int32_t id, std::vector<CElement*>& result);
    // Files the current element as the copy of the row's term in its
    // per-term container (made when missing); the current element becomes
    // the base element when the term is the current one.
    void MakeTermCopy();
    [[nodiscard]] bool IsSameElementId(CElement* a, CElement* b) const;
    // Makes the entry's element (its copy for the entry's term) current.
    virtual void SelectPendingElement(CDbAenderung& eintrag);
    // Whether the current pending entry has an object whose rows are
    // written (an element with a name, where the list needs one).
    [[nodiscard]] virtual bool PendingSchreibbar() const;
    // Makes the reported object current (an element: SetCurrentElement;
    // the tables of objects that are no elements, such as window
    // descriptors or absences, keep their current object themselves).
    virtual void SetCurrentObjekt(const CDbObjekt& objekt);

    // ---- Columns ---------------------------------------------------------

    // The common columns of the record into the current element.
    void CopySatzToElement(char art);
    // The common columns of the current element into a record.
    void CopyElementToSatz(CDbElement0& satz, bool deleted);
    void CopyElement1ToSatz(CDbElement0& satz);
    // CopyElement1ToSatz plus TERM_ID (class and teacher tables).
    void CopyTermElementToSatz(CDbElement0& satz);
    // The day limits of classes and teachers: kElementZuSatz,
    // kSatzZuElement, or neither (the not-set marks from BlankFlags).
    void ExchangeKlaLeFields(CDbElementKlaLe& satz, int flags);

    // ---- Numbering -------------------------------------------------------

    // Every element without id gets the next one above the highest.
    virtual void AssignMissingIds();
    // New sort numbers in array order; elements without id get new ids.
    virtual void RenumberIds();
    // The sort numbers of the rows follow the model.
    void WriteSortIds();
    // The list ordered by sort number (not for sub-tables).
    void SortBySortId();
    // Bubble sort of the element array; the comparisons made.
    int SortArray(int flags);
    // Next id and sort number from the table's reserved block, which is
    // refilled by five; false (nothing handed out) when no block could be
    // reserved as this user's own.
    static constexpr int kIdBlock = 5;
    bool GetNewId(std::int32_t& id, std::string& idText, std::int32_t& sortId);

    // ---- Change queue and re-read (dbtab_sync.cpp) -----------------------

    // The entry of the object and term, null when none is queued.
    CDbAenderung* FindPending(const CDbObjekt& objekt, std::uint8_t term);
    // The change queue writes the table whole (with its sub-tables) instead
    // of entry by entry: tables whose rows are no elements.
    [[nodiscard]] virtual bool WritesWholeTable() const { return false; }
    // Writes the entries fixed by the session's preparation (main table or
    // sub-table). An exception ends the table for this cycle: the entries
    // written go, the failing entry and those after it stay queued; the
    // failing entry's box shows at its first failure and when it is given
    // up after its third.
    void WritePending(std::size_t anzahl);
    // The queued write of a WritesWholeTable accessor: it is numbered, merged
    // with its table and its sub-tables; a sub-table has its owners do that.
    // An exception leaves the entries queued for the next cycle.
    void WritePendingWhole();
    // Writes the current pending entry's rows.
    void DbUpdateRecEinElement();
    // Reads the rows other users stamped in the Counter window.
    void DbUpdateMemTable();
    void DbUpdateMemHauptdaten();
    // The re-read of a sub-table: every owner with a row in the window is
    // read again from all its rows, between BeginSubRows and EndSubRows.
    void DbUpdateMemUnterzeilen();
    // The current row's values of the key columns (the owner of a sub-row).
    [[nodiscard]] std::vector<CDbWert> OwnerSchluessel();
    // Another user's row of the current element: a queued own change of the
    // same object is dropped and named with the user.
    void ReReadKonflikt(std::int32_t userId);
    // Re-read results the session reads and clears.
    bool m_bGeaendertImReRead = false;
    bool m_bGeloeschtImReRead = false;

    // Resets (flags bit 0) or feeds the tracker of deleted rows during a
    // re-read: an element is deleted in the model once all its re-read rows
    // were marked Deleted.
    void TrackDeletedRows(int flags);

    // ---- Changes found by comparison (dbtab_ableitung.cpp) ---------------

    // Records, for each element of the list (and each per-term copy) or
    // other object of the accessor, a fingerprint of the rows the accessor
    // and its compared sub-tables would write for it now: after a load, a
    // whole write and a re-read, the model and the table agree.
    void FingerabdrueckeErfassen();
    // Queues every object whose rows would differ from its fingerprint,
    // as an editing routine's report would: new (no id yet), changed, or
    // deleted, and a sub-table whose rows alone differ; an object queued
    // already keeps its one entry. The objects queued. Only for accessors
    // whose fingerprints were recorded.
    int AenderungenAbleiten();
    // Whether the accessor's changes are found by comparison: a main table
    // of a list written entry by entry.
    [[nodiscard]] virtual bool LeitetAenderungenAb() const;
    // Gives the accessor's new objects their ids before a table written
    // whole is compared (where its ids must come from the reserved blocks).
    virtual void NeueIdsHolen() {}
    // Whether a table written whole (windows, masks, formats, screen sets,
    // band conditions, terms) is compared as a whole: any row that would
    // differ queues the table's write, which touches only the rows that
    // differ.
    [[nodiscard]] bool LeitetGanzAb() const;
    // The addresses of the accessor's objects as they are now (a list's
    // elements with their per-term copies, the lessons, a container's
    // objects); false when the accessor keeps no objects of its own.
    virtual bool LebendeObjekte(std::unordered_set<const void*>& adressen);
    // Drops the queued entries (its own and those of its sub-tables it owns)
    // whose object went before the write: the queue names no object that
    // is no longer in the model.
    void VergangeneEntfernen();

    // ---- Messages --------------------------------------------------------

    // The box of a database error: message, code and table, detail, the
    // element (kMitElement) and the request to press OK again (kNochmalsOk).
    void ShowDbError(std::string_view message, std::string_view detail, int code, int flags);
    void ShowDbError(const CDbFehler& fehler, int code, int flags);
    void ShowDbError(const std::exception& fehler, int code, int flags);
    // Which exceptions besides the database's AusfuehrenOderMelden shows;
    // the others pass on to the caller.
    enum class Auch : std::uint8_t { Alle, Logikfehler, Keine };
    // Runs the steps; a database exception shows the box with `codeDb`,
    // another one (`auch`) with `code`, both with `flags`. False after an
    // exception (what the steps did before it stays).
    bool AusfuehrenOderMelden(const std::function<void()>& schritte, int codeDb, int code, int flags = 0,
                              Auch auch = Auch::Alle);
    // Runs the writes on the open record as AusfuehrenOderMelden does; the
    // record is closed in any case.
    bool SchreibenOderMelden(const std::function<void()>& schritte, int codeDb, int code);
    void ClearOwnedObjects();
    void ClearSubSaetze();

    // ---- Access ----------------------------------------------------------

    [[nodiscard]] std::uint8_t GetTabCode() const { return m_nTabCode; }
    [[nodiscard]] CRecordset* GetRecord() const { return m_pRecord; }
    [[nodiscard]] CElListe* GetListe() const { return m_pListe; }
    [[nodiscard]] const std::vector<CDbTab*>& SubTabs() const { return m_aSubTabs; }
    [[nodiscard]] const std::vector<CDbTab*>& Owners() const { return m_aOwners; }
    [[nodiscard]] CElement* GetCurElement() const { return m_pCurElement; }
    [[nodiscard]] CDbTab* GetCurOwner() const { return m_pCurOwner; }
    void SetCurOwner(CDbTab* owner) { m_pCurOwner = owner; }
    [[nodiscard]] const std::vector<CElement*>& SortArrayEntries() const { return m_aSortArray; }
    [[nodiscard]] const std::string& GetKonflikte() const { return m_strKonflikte; }
    void KonflikteLeeren() { m_strKonflikte.clear(); }

    // ---- State the session and the tables read --------------------------

    // The changes queued for the table.
    std::vector<CDbAenderung> m_aPending;
    // Owners whose elements have pending entries in this sub-table.
    std::vector<CDbTab*> m_aPendingOwners;
    // Elements views registered since the last re-read.
    std::vector<CElement0*> m_aViews;
    // Highest Counter of the table known to the model.
    std::int32_t m_CounterLast = 0;
    // The Counter the rows of the table's last write carry.
    std::int32_t m_CounterGeschrieben = 0;
    // The table's Counter from TableInfo up to which the next re-read goes.
    std::int32_t m_CounterLastNae = 0;
    // Highest id, sort number and lesson number the last full load saw.
    std::int32_t m_MaxId = 0;
    std::int32_t m_MaxSortId = 0;
    std::int32_t m_MaxLessonNr = 0;
    // Database id of the owner element last written or read.
    std::int32_t m_LastOwnerId = 0;
    // Consecutive failed row updates.
    std::int32_t m_nUpdateFehler = 0;
    // The table is read together with its owner, not by the full load.
    bool m_bLoadedWithOwner = false;
    // Set by an owner's Init.
    bool m_bIsSubTable = false;
    // The whole-model write passes the table over (its accessor says so).
    bool m_bNichtSchreiben = false;
    // Cleared before each row is read; the tables use it.
    bool m_bZeilenFlag = false;
    // The accessor created or deleted an element.
    bool m_bModelChanged = false;
    // Set during the re-read of other users' rows.
    bool m_bNeueImReRead = false;
    bool m_bReReadLaeuft = false;
    // The table is never re-read from other users' changes.
    bool m_bNoReRead = false;
    // The whole table is rewritten after the running action, and then only
    // the current term's rows.
    bool m_bRewrite = false;
    bool m_bNurAktuellePeriode = false;
    // SortSubSaetze renumbers Number and Number1.
    bool m_bNumberSubSaetze = false;

protected:
    [[nodiscard]] CDbElement0* Satz() const;
    [[nodiscard]] char GetArt() const;

    CDbSitzung& m_Sitzung;
    CRecordset* m_pRecord = nullptr;  // not owned
    CElListe* m_pListe = nullptr;     // not owned
    CDbTab* m_pCurOwner = nullptr;
    CElement* m_pCurElement = nullptr;
    CDbAenderung* m_pCurPending = nullptr;
    std::vector<CElement*> m_aSortArray;
    std::vector<std::unique_ptr<CElement0>> m_apOwned;
    std::vector<std::unique_ptr<CDbElement0>> m_apSubSaetze;
    // An element CreateMemCElement made, until the list or its per-term
    // container takes it.
    std::unique_ptr<CElement> m_pNeuesElement;
    std::string m_strKonflikte;

    // ---- The comparison's view of the objects (dbtab_ableitung.cpp) -----

    // Every object compared, with its term (-1: none, or the object's own):
    // the elements of the list and each per-term copy.
    virtual void JedesObjekt(const std::function<void(const CDbObjekt&, int)>& tun);
    // How a differing object is queued: kModusLoeschen, kModusNeu (no row
    // yet) or kModusAendern; 0 when it has no row to write (deleted before
    // it ever had one).
    [[nodiscard]] virtual int AbleitungsModus(const CDbObjekt& objekt) const;
    // Queues the object's change found by comparison; sub-table code 0 for
    // its own row.
    virtual void AbleitungMelden(const CDbObjekt& objekt, int unterCode, int modus);
    // A list's order: its objects' ids in turn (their sort numbers follow
    // it); the same for any order when the accessor keeps none.
    [[nodiscard]] virtual std::uint64_t ReihenFingerabdruck() const;
    // The sub-tables whose rows belong to an object's fingerprint.
    [[nodiscard]] virtual std::vector<CDbTab*> AbleitungsUnterTabs() const { return SubTabs(); }

private:
    // The fingerprint of the object's rows (a per-term copy's as the
    // term's), then of each compared sub-table's rows for it.
    using Abdruck = std::vector<std::uint64_t>;
    Abdruck Fingerabdruck(const CDbObjekt& objekt, int term);
    // A table written whole: the fingerprint of all the rows it and its
    // sub-tables would write, walked as the write walks them.
    std::uint64_t GanzerFingerabdruck();
    std::unordered_map<const void*, Abdruck> m_Fingerabdruecke;
    std::uint64_t m_GanzerAbdruck = 0;
    std::uint64_t m_ReihenAbdruck = 0;
    bool m_bFingerabdruecke = false;
    bool NextPerTerm();
    // The write engine's steps.
    void ZeilenUeberspringen(bool iterationEnde);
    bool ZeileLoeschen(int flags);
    [[nodiscard]] std::string KonfliktName() const;
    // In normal synchronisation: whether another user wrote the row after
    // this program last read the table.
    [[nodiscard]] bool VonAnderemGeaendert(const CDbElement0& satz) const;
    // A write that found its row no longer as read (another user's write
    // came in between) is named as a conflict under `name`; false for any
    // other error, which the caller shows.
    bool ZeileGeaendertMelden(const CDbFehler& fehler, const std::string& name);
    // The list of a table code: this accessor's own, else that of the
    // registered accessor of the code.
    [[nodiscard]] CElListe* ListeDesCodes(int tabCode) const;
    [[nodiscard]] CElement* ElementDesCodes(int tabCode, std::int32_t id, int flags) const;
    // The element the tracker follows for the record's row: for a list
    // with per-term copies the base element of its container.
    CElement* TrackElement(const CDbElement0& satz);
    void TrackAbschliessen();
    void SetzeNummer(std::int32_t wert, bool sortId);

    std::uint8_t m_nTabCode = 0;
    std::vector<CDbTab*> m_aSubTabs;
    std::vector<CDbTab*> m_aOwners;  // ascending by table code
    // The reserved id block: ids left, next id, next sort number.
    std::int32_t m_nIdsFrei = 0;
    std::int32_t m_nNextId = 0;
    std::int32_t m_nNextSortId = 0;
    // The walk: index into the element array, flags, term counter.
    int m_nIndex = -1;
    int m_nIterFlags = 0;
    int m_nTermCounter = 9999;
    std::int32_t m_nZeile = 0;  // row being read by ReadTable, from 1
    bool m_bEof = false;
    // The deleted-row tracker.
    CElement* m_pTrackLast = nullptr;
    bool m_bTrackDeleted = false;
    bool m_bTrackLive = false;
};
