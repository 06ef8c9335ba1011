#pragma once
// CDbElement0: the base of the recordsets of every model table, with the
// columns such a table carries: the scope (school, school year, version),
// the change counter and writer, the deleted mark, and the optional columns
// a table switches on with their presence flags in its constructor. The
// table class binds its key column (its member m_Id) after these under its
// own name (CLASS_ID, TEACHER_ID, ID ...), and its further columns after
// that.
//
// Comparison, copy and the column count look only at the columns bound;
// Counter and USER_ID are never compared, so a row that differs only in who
// wrote it last counts as equal.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "database/dbspalten.h"
#include "database/recordset.h"

class CDbElement0 : public CRecordset {
public:
    CDbElement0() = default;
    // Clears all values and sets the column count.
    CDbElement0(std::string dsn, CDatabase* db);

    // The common columns; the table class calls it first and then binds its
    // key column and its own columns.
    void DoFieldExchange(CFeldAustausch& fx) override;

    // Equal scope, key, deleted mark and every bound optional column.
    [[nodiscard]] virtual bool IsEqual(const CDbElement0& anderer) const;
    // Copies scope, key, Counter, USER_ID, Deleted and each optional column
    // bound here; Name keeps 20 characters, Text and Longname 100, Flags
    // 50.
    virtual CDbElement0& CopyFrom(const CDbElement0& anderer);
    // Clears all values and sets m_nFields to the number of bound columns.
    virtual int CountFields();
    // How many characters a copy keeps of the common text column (Name,
    // Text, Longname, Flags); 0 for any other name: it keeps all.
    [[nodiscard]] static std::size_t Schnitt(std::string_view spalte);
    // Deletes the current row: removed while the user works alone on the
    // version, else marked Deleted (flags bit 1: stamped with the session's
    // new change counter and user). Flags bit 0 moves on to the next row.
    // Answers whether the recordset is past its last row.
    virtual bool DeleteSatz(int flags);
    // The user who wrote the current row last, as the database holds it
    // now (found by its scope, key column and sub-row numbers); 0 when the
    // row is gone.
    [[nodiscard]] std::int32_t SchreiberJetzt();
    // The table's own key column; empty where it is the first column after
    // the common ones.
    [[nodiscard]] virtual std::string_view SchluesselSpalte() const { return {}; }

    static constexpr int kDeleteWeiter = 1;
    static constexpr int kDeleteStempeln = 2;

    std::int32_t m_SCHOOL_ID = 0;
    std::int32_t m_SCHOOLYEAR_ID = 0;
    std::uint8_t m_VERSION_ID = 0;
    std::int32_t m_Counter = 0;
    std::int32_t m_USER_ID = 0;
    bool m_Deleted = false;
    std::uint8_t m_Type = 0;
    std::int32_t m_Number = 0;
    std::int32_t m_Number1 = 0;
    std::int32_t m_TERM_ID = 0;
    std::int32_t m_SortId = 0;
    std::int32_t m_Owner = 0;
    std::string m_Name;
    std::string m_Text;
    std::string m_Statistics;
    std::string m_Longname;
    std::string m_Flags;
    std::string m_BlankFlags;
    std::int32_t m_ROOM_ID = 0;
    std::int32_t m_DESCRIPTION_ID = 0;
    std::int32_t m_ForeColor = 0;
    std::int32_t m_BackColor = 0;
    std::string m_Factor;
    std::string m_ForeignData;
    std::string m_ForeignKey;
    // The element's database number, bound by the table class.
    std::int32_t m_Id = 0;

    // Presence flags of the optional columns (one for both colours).
    bool m_bType = false;
    bool m_bNumber = false;
    bool m_bNumber1 = false;
    bool m_bTERM_ID = false;
    bool m_bSortId = false;
    bool m_bOwner = false;
    bool m_bName = false;
    bool m_bText = false;
    bool m_bStatistics = false;
    bool m_bLongname = false;
    bool m_bFlags = false;
    bool m_bBlankFlags = false;
    bool m_bROOM_ID = false;
    bool m_bDESCRIPTION_ID = false;
    bool m_bColor = false;
    bool m_bFactor = false;
    bool m_bForeignData = false;
    bool m_bForeignKey = false;

    // The common columns in field-exchange order.
    static std::span<const CDbSpalte<CDbElement0>> GemeinsameSpalten();
};

// The connection and table name every global table recordset is made with.
inline constexpr const char* kDbDsn = "kvHorix";
