#pragma once
// CDbTabTableInfo: the accessor of the TableInfo table, which keeps per
// table the highest id and sort number handed out and the change counter
// of the table's last change. Several users draw ids from one place: a
// block is reserved by one UPDATE that adds to the stored values, and the
// reserving user takes it only when the row, read back, names that user as
// the last writer.
//
// The accessor is not registered with the session's load order; its
// "current element" is a table accessor, whose code is the row's Type.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "database/dbtab.h"

class CDbTableInfo;

class CDbTabTableInfo final : public CDbTab {
public:
    static constexpr std::uint8_t kCode = 255;
    // Attempts of a reservation and of the stamp of a table's change.
    static constexpr int kReservierVersuche = 5;
    static constexpr int kStempelVersuche = 8;
    // Error codes of the stamp.
    static constexpr int kFehlerStempelDb = 701;
    static constexpr int kFehlerStempel = 702;

    explicit CDbTabTableInfo(CDbSitzung& sitzung);
    ~CDbTabTableInfo() override;

    // Reserves `anzahl` ids and sort numbers of the accessor's table (flags
    // bit 0: on the reservation record). True, with the first id and sort
    // number of the block, only when the row read back names the logged-in
    // user; false (outputs unchanged) during the login load, without a row,
    // after five lost races or when the statement failed.
    bool ReserveIds(int anzahl, CDbTab& tab, std::int32_t& erstesId, std::int32_t& ersteSortId, int flags);
    // Stamps the table's row with the session's new change counter.
    void StampTable(CDbTab& tab);
    // After the full load and the whole-model write: every registered table
    // gets its row, the accessors their counters, and the stored maxima are
    // brought in line with the loaded ones.
    void CheckTableInfo();
    // Fills the session's re-read list with the tables whose Counter lies
    // above what the model knows; their number.
    int FindChangedTables();

    // Test hook: runs between a reservation's UPDATE and its read-back.
    std::function<void()> m_fnNachReservierung;
    // Test hook: runs after the check has read the rows, before it changes
    // them.
    std::function<void()> m_fnNachPruefLesen;

private:
    // The record filter of the row of `tab`: the scope, Type and ID 0.
    void ZeileFiltern(CRecordset& satz, const CDbTab& tab) const;
    // One pass of CheckTableInfo; false when a row changed under it and the
    // pass is to be repeated (`melden`: the last pass, whose error shows).
    bool TableInfoPruefen(const std::vector<CDbTab*>& tabs, bool melden);

    std::unique_ptr<CDbTableInfo> m_pSatz;
    std::unique_ptr<CDbTableInfo> m_pReservierung;
};
