#pragma once
// CRecordset: the rows of one table that a filter selects, in the order of
// the sort columns, held in memory (our own stand-in for the class
// library's ODBC recordset). A subclass names its table (GetDefaultSQL,
// "[Class]") and binds its columns in DoFieldExchange; the recordset reads
// exactly those columns, moves through the rows, and writes the current row
// back: Edit/Update and Delete find the row by every column's value as it
// was read, AddNew/Update inserts one. A change that reaches no row throws,
// as every database error does (CDbFehler).
//
// Filter conditions compare a column with a value bound as a parameter;
// table and column names are quoted as the subclass spells them.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/dbwert.h"
#include "database/feldaustausch.h"

class CDatabase;

class CRecordset {
public:
    enum OpenType : std::uint8_t { dynaset, snapshot, forwardOnly, useDefaultType };
    enum Option : std::uint32_t { none = 0, readOnly = 4 };

    // A scratch record: no database, no data-source name; never opened.
    CRecordset();
    // A recordset of the data source on the connection `db` (not owned).
    CRecordset(std::string dsn, CDatabase* db);
    CRecordset(const CRecordset&) = delete;
    CRecordset& operator=(const CRecordset&) = delete;
    virtual ~CRecordset();

    // Reads the rows the filter selects; the first row becomes current.
    virtual void Open(OpenType typ = useDefaultType, std::uint32_t optionen = none);
    virtual void Close();
    [[nodiscard]] bool IsOpen() const { return m_bOffen; }
    // Reads again with the filter and sort as they are now.
    virtual void Requery();

    [[nodiscard]] bool IsBOF() const;
    [[nodiscard]] bool IsEOF() const;
    virtual void Move(long schritte);
    void MoveNext() { Move(1); }
    void MovePrev() { Move(-1); }
    void MoveFirst();
    void MoveLast();
    [[nodiscard]] long GetRecordCount() const { return static_cast<long>(m_Zeilen.size()); }

    // AddNew clears the bound members for a new row; Edit keeps the current
    // row's values as read. Update writes either. After a new row the
    // current row is the one current before AddNew.
    virtual void AddNew();
    virtual void Edit();
    virtual void Update();
    // Removes the current row; the next MoveNext reaches the row after it.
    virtual void Delete();
    // The value `spalte` holds now in the database, in the row that agrees
    // with the current row as read on the columns `schluessel`; none when
    // no such row is left.
    [[nodiscard]] std::optional<CDbWert> WertJetzt(std::string_view spalte, std::span<const std::string> schluessel);
    // The value of the column `spalte` in the current row as read; none
    // when the record binds no such column.
    [[nodiscard]] std::optional<CDbWert> WertGelesen(std::string_view spalte);

    [[nodiscard]] virtual std::string GetDefaultConnect() const;
    // The table's name in square brackets: "[Class]".
    [[nodiscard]] virtual std::string GetDefaultSQL() const = 0;
    virtual void DoFieldExchange(CFeldAustausch& fx) = 0;

    // The bound columns in field-exchange order.
    [[nodiscard]] std::vector<CDbSpaltenInfo> Spalten();
    // The table's name without the brackets.
    [[nodiscard]] std::string TabellenName() const;

    [[nodiscard]] const std::string& GetDsn() const { return m_strDsn; }
    [[nodiscard]] CDatabase* GetDatabase() const { return m_pDatabase; }

    // The conditions (all must hold) and the sort columns of the next Open
    // or Requery.
    std::vector<CDbBedingung> m_Filter;
    std::vector<std::string> m_Sort;
    // The number of bound columns; each class sets it to the count its
    // field exchange binds (checked at Open).
    int m_nFields = 0;
    OpenType m_nDefaultType = snapshot;

private:
    enum class Bearbeitung : std::uint8_t { Keine, Aendern, Neu };

    void Lesen();
    void ZeileLaden();
    std::vector<CDbWert> WerteSammeln();
    void Schreibbar() const;
    void AktuelleZeile() const;
    std::string Schluessel(const std::vector<CDbSpaltenInfo>& spalten, std::vector<CDbWert>& parameter) const;

    std::string m_strDsn;
    CDatabase* m_pDatabase = nullptr;
    bool m_bOffen = false;
    bool m_bNurLesen = false;
    std::vector<std::vector<CDbWert>> m_Zeilen;
    long m_nPos = 0;
    bool m_bNachLoeschen = false;
    Bearbeitung m_Bearbeitung = Bearbeitung::Keine;
};

// A table or column name as the statements quote it.
std::string SqlBezeichner(std::string_view name);
// The conditions as " WHERE ... AND ..." with "?" for each value, which is
// appended to `parameter`; empty without conditions.
std::string SqlBedingungen(const std::vector<CDbBedingung>& filter, std::vector<CDbWert>& parameter);
// The conditions as readable text, "SCHOOL_ID = 5 and Counter < 17", for
// messages and logs (never run).
std::string FilterText(const std::vector<CDbBedingung>& filter);

// Closes the record when the scope ends, also by an exception (before the
// handler that reports it runs).
class CSatzSchliessen {
public:
    explicit CSatzSchliessen(CRecordset& satz) : m_Satz(satz) {}
    CSatzSchliessen(const CSatzSchliessen&) = delete;
    CSatzSchliessen& operator=(const CSatzSchliessen&) = delete;
    ~CSatzSchliessen() { m_Satz.Close(); }

private:
    CRecordset& m_Satz;
};
