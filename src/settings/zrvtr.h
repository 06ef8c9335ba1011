#pragma once
// CZrVtr: which slots of the time grid take part in substitution planning,
// as the time-grid window edits them: a flag per day and period.

#include <array>
#include <cstdint>

class CZeitraster;

class CZrVtr {
public:
    static constexpr int kTage = 14;
    static constexpr int kPerioden = 50;
    static constexpr int kUmschalten = -1;

    // The table from the slots' flags.
    void LoadVtrFlags(const CZeitraster& raster);
    // Every slot of the grid takes its flag from the table.
    void StoreVtrFlags(CZeitraster& raster) const;
    // Sets (1), clears (0) or toggles the flag of a cell that has a slot;
    // a cell without a slot keeps flag 0. True when the table changed.
    bool SetVtrFlag(const CZeitraster& raster, int tag, int periode, int wert);
    // Flag 0 for every cell without a slot (when a day row is drawn).
    void OhneStundeLeeren(const CZeitraster& raster, int tag);
    [[nodiscard]] bool Flag(int tag, int periode) const;
    [[nodiscard]] bool IsModified() const { return m_bModified; }

    bool m_bEditierbar = true;
    bool m_bModified = false;

private:
    std::array<std::array<std::uint8_t, kPerioden + 1>, kTage + 1> m_aFlags{};  // [day][period], from 1
};
