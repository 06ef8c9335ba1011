#pragma once
// What the base services read of the active time grid: the number of days of
// the week, the number of slots of the week P (numbered 1 .. P), each slot's
// day and kind flags, and the slot of a day and period. The time grid itself
// belongs to the model, which registers the active grid here.

#include <cstdint>

class CZeitrasterBasis {
public:
    // Flag bits of a slot.
    static constexpr std::uint8_t kErsteHalbtag = 0x01;  // first period of a half-day
    static constexpr std::uint8_t kNachmittag = 0x04;    // afternoon period
    static constexpr std::uint8_t kErsteTag = 0x08;      // first period of the day
    static constexpr std::uint8_t kVormittag = 0x20;     // morning period

    virtual ~CZeitrasterBasis() = default;

    // Days of the week D (1-14).
    [[nodiscard]] virtual int GetTage() const = 0;
    // Slots of the week P.
    [[nodiscard]] virtual int GetStunden() const = 0;
    // Day (1 .. D) of slot 1 .. P.
    [[nodiscard]] virtual int GetStundeTag(int stunde) const = 0;
    // Flag bits of slot 1 .. P.
    [[nodiscard]] virtual std::uint8_t GetStundeFlags(int stunde) const = 0;
    // The slot of period `periode` (from 1) of weekday `tag`, 0 when the grid
    // has none.
    [[nodiscard]] virtual int FindStunde(int tag, int periode) const = 0;
};

// The active time grid. Never null: an empty grid (no days, no slots)
// serves until the model registers its own.
const CZeitrasterBasis& AktivesZeitraster();
void SetAktivesZeitraster(const CZeitrasterBasis* raster);
