#pragma once
// CDbTabWindows (table Windows, code 53): the placement of the window
// descriptors of its owners (timetable formats, masks, views and
// single-instance windows, screen sets). Each descriptor is written twice:
// the shared row (Owner 0) and the writing user's own; only those two are
// ever read or changed, rows of other users stay as they are. At login the
// own row overwrites the shared one; a descriptor read from a shared row
// only has its window closed. A screen set's own rows replace its shared
// windows as a whole. The table is never re-read from other users'
// changes.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "database/dbformatsaetze.h"
#include "database/dbtab.h"

class CFenster;

class CDbTabWindows final : public CDbTab {
public:
    static constexpr int kCode = 53;
    // Window type of the screen-set rows.
    static constexpr int kTypScreenSet = 5;

    explicit CDbTabWindows(CDbSitzung& sitzung);

    // The shared rows and the logged-in user's own, without a counter
    // limit.
    [[nodiscard]] std::vector<CDbBedingung> GetFilterBedingungen(std::int32_t counterLimit) const override;
    [[nodiscard]] std::string GetKeyColumn(int i) const override;
    [[nodiscard]] std::vector<std::string> GetOrderBy() const override;
    [[nodiscard]] std::int32_t GetKeyValue(int i) override;
    // The id of the owner's current descriptor or screen set.
    [[nodiscard]] std::int32_t GetElementId() override;
    [[nodiscard]] bool HasSubRows() const override { return true; }
    // Always including Number.
    [[nodiscard]] int CompareRecords(const CDbElement0& a, const CDbElement0& b, int flags) const override;
    [[nodiscard]] int CompareOwnerRecord(const CDbElement0& satz) const override;

    int BuildSubSaetze() override;
    // The owner of the row's Type becomes current with its descriptor or
    // set; no element is returned.
    CElement* FindOwnerElement(const CDbElement0& satz) override;
    bool ReadSatz() override;
    void ExchangeFields(CDbElement0& /*satz*/, int /*flags*/) override {}
    void AfterLoginRead() override { m_aSetOwner.clear(); }

    // The placement columns both ways (kElementZuSatz: descriptor to row).
    static void ExchangeSubFields(CDbWindows& satz, CFenster& fenster, int flags);

private:
    [[nodiscard]] int OwnerTyp() const;
    // The owner's current descriptor; null for a screen set or none.
    [[nodiscard]] CFenster* OwnerFenster() const;
    void ZeileBauen(CFenster& fenster, std::int32_t owner, std::int32_t nummer);
    void ZeileLesen(CDbWindows& satz, CFenster& fenster);
    [[nodiscard]] std::int32_t OwnerId() const;

    // Which owner's rows a screen set took (set id to Owner) in this load.
    std::map<std::int32_t, std::int32_t> m_aSetOwner;
};
