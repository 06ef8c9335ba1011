#pragma once
// The exchange of one common-data row between the model and a record, in
// either direction, and the blocks' exchanges by group. Private to the
// common-data accessor.

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "database/dbcommondata.h"

namespace commondata {

// Moves values between model members and the record's generic columns:
// Schreiben model to record, else record to model. Column numbers count
// from 1 as the column names do. A model number wider than the column is
// held to the column's range when written.
struct CAustausch {
    CDbCommonData& satz;
    bool schreiben;

    void Bool(int feld, bool& wert) const
    {
        if (schreiben) satz.m_aBool[Index(feld)] = wert;
        else wert = satz.m_aBool[Index(feld)];
    }
    // A switch the model keeps as a number (0 or 1).
    template <class T>
    void BoolZahl(int feld, T& wert) const
    {
        if (schreiben) satz.m_aBool[Index(feld)] = wert != 0;
        else wert = static_cast<T>(satz.m_aBool[Index(feld)] ? 1 : 0);
    }
    // One bit of a flag byte; reading sets or clears that bit alone.
    void Bit(int feld, std::uint8_t& byte, unsigned bit) const
    {
        const auto maske = static_cast<std::uint8_t>(1U << bit);
        if (schreiben) {
            satz.m_aBool[Index(feld)] = (byte & maske) != 0;
        } else {
            byte = static_cast<std::uint8_t>(satz.m_aBool[Index(feld)] ? byte | maske : byte & ~maske);
        }
    }
    template <class T>
    void Byte(int feld, T& wert) const
    {
        if (schreiben) satz.m_aByte[Index(feld)] = static_cast<std::uint8_t>(std::clamp<long long>(wert, 0, 255));
        else wert = static_cast<T>(satz.m_aByte[Index(feld)]);
    }
    template <class T>
    void Int(int feld, T& wert) const
    {
        if (schreiben) satz.m_aInt[Index(feld)] = Breit(wert);
        else wert = static_cast<T>(satz.m_aInt[Index(feld)]);
    }
    template <class T>
    void Long(int feld, T& wert) const
    {
        if (schreiben) satz.m_aLong[Index(feld)] = Breit(wert);
        else wert = static_cast<T>(satz.m_aLong[Index(feld)]);
    }
    void Text(CDbCommonData::Text feld, std::string& wert) const
    {
        if (schreiben) satz.m_aText[feld] = wert;
        else wert = satz.m_aText[feld];
    }

private:
    static std::size_t Index(int feld) { return static_cast<std::size_t>(feld - 1); }
    template <class T>
    static std::int32_t Breit(T wert)
    {
        return static_cast<std::int32_t>(std::clamp<long long>(static_cast<long long>(wert),
                                                                std::numeric_limits<std::int32_t>::min(),
                                                                std::numeric_limits<std::int32_t>::max()));
    }
};

// What the load keeps between the rows of one block: the grid's basic
// values of block 10 row 2 until row 3 applies them.
struct CLeseStand {
    std::array<int, 7> grunddaten{};
    bool hatGrunddaten = false;
};

// The blocks by group; false when the block has no row at this position.
// Time grid and school data: blocks 10 to 40.
bool RasterBlock(std::uint32_t block, const CAustausch& a, int nummer, int nummer1, CLeseStand& stand);
// Settings: blocks 50 to 70 and 120 to 240.
bool EinstellungsBlock(std::uint32_t block, const CAustausch& a, int nummer);
// Publishing: blocks 80, 100 and 110.
bool InfoBlock(std::uint32_t block, const CAustausch& a, int nummer, int nummer1);

// The slot's two byte lists as pairs "%d/%d" joined by "~", and back (at
// most kMaxPaare pairs; a text without "/" in a pair gives 0 for the
// missing number).
inline constexpr int kMaxPaare = 999;
std::string PaareText(const std::vector<std::uint8_t>& erste, const std::vector<std::uint8_t>& zweite);
void PaareLesen(std::string_view text, std::vector<std::uint8_t>& erste, std::vector<std::uint8_t>& zweite);

}  // namespace commondata
