#pragma once
// CDbTab: the base of the table accessors. Each table of the database has
// one accessor, which moves rows between the table's recordset and the model
// list the table serves; the session (CDbSitzung) registers them in load
// order and drives the load, the write and the sync through them.

#include <cstdint>
#include <string>
#include <vector>

class CDbSitzung;
class CElement0;
class CElListe;
class CRecordset;

// One queued change of the accessor's table.
struct CDbAenderung {
    CElement0* m_pObjekt = nullptr;
    std::int32_t m_nBits = 0;  // change bits; 2 marks a new object
    std::uint8_t m_nTerm = 0;  // term index of the change
};

class CDbTab {
public:
    CDbTab(CDbSitzung& sitzung, std::uint8_t tabCode);
    CDbTab(const CDbTab&) = delete;
    CDbTab& operator=(const CDbTab&) = delete;
    virtual ~CDbTab();

    // Binds record and list and links the sub-tables (this accessor
    // becomes one of their owners, ascending by table code). The session
    // appends the accessor to its registry.
    virtual void Init(CRecordset* record, CElListe* liste, const std::vector<CDbTab*>& subTabs);
    // Called by the full load just before the accessor's own rows are read.
    virtual void AfterLoginRead() {}
    // After a load or re-read.
    virtual void AfterRead();

    // The full load of the table; the rows visited.
    int ReadTable();
    // The merge write of the whole table; the rows written.
    // Gap: the write engine ("Database mode III") writes the rows.
    virtual int WriteTable();
    // The same for a sub-row table, owner by owner.
    // Gap: the write engine ("Database mode III") writes the rows.
    int WriteSubTable();
    // Deletes the rows of a school, school year (0 all) or version (0 all).
    bool DeleteRows(std::int32_t school, std::int32_t year, std::int32_t version);
    void RenumberIds();
    void AssignMissingIds();

    [[nodiscard]] std::uint8_t GetTabCode() const { return m_nTabCode; }
    [[nodiscard]] CRecordset* GetRecord() const { return m_pRecord; }
    [[nodiscard]] CElListe* GetListe() const { return m_pListe; }
    [[nodiscard]] const std::vector<CDbTab*>& SubTabs() const { return m_aSubTabs; }
    [[nodiscard]] const std::vector<CDbTab*>& Owners() const { return m_aOwners; }

    // The changes queued for the table.
    std::vector<CDbAenderung> m_aPending;
    // Highest Counter of the table known to the model.
    std::int32_t m_CounterLast = 0;
    // The table is read together with its owner, not by the full load.
    bool m_bLoadedWithOwner = false;
    // Set by an owner's Init.
    bool m_bIsSubTable = false;

protected:
    CDbSitzung& m_Sitzung;
    CRecordset* m_pRecord = nullptr;  // not owned
    CElListe* m_pListe = nullptr;     // not owned

private:
    std::uint8_t m_nTabCode = 0;
    std::vector<CDbTab*> m_aSubTabs;
    std::vector<CDbTab*> m_aOwners;  // ascending by table code
};
