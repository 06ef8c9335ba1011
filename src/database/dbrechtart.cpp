#include "database/dbrechtart.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/texttabelle.h"
#include "database/dbusergroup.h"

namespace dbrechte {
namespace {

constexpr std::uint64_t Bit(int n) { return std::uint64_t{1} << n; }

template <class... N>
constexpr std::uint64_t Bits(N... n)
{
    return (Bit(n) | ...);
}

// Group-right bits of the levels.
constexpr std::uint64_t kAdministration = 0x10;
constexpr std::uint64_t kOptimierung = 0x20;
constexpr std::uint64_t kDruck = 0x40;
constexpr std::uint64_t kStundenplan = 0x80;
constexpr std::uint64_t kStammdaten = 0x100;
constexpr std::uint64_t kBesondere = 0x200;
constexpr std::uint64_t kUnterricht = 0x400;
constexpr std::uint64_t kPerioden = 0x800;
constexpr std::uint64_t kVertretung = 0x1000;
constexpr std::uint64_t kAbsenzen = 0x2000;
constexpr std::uint64_t kKursplanung = 0x4000;

constexpr std::array<CDbRechtArt, 36> kRechtArten{{
    {Bit(0), 0, 0, 0, 0},
    {Bit(1), 0, 0, 0, 0},
    {Bit(2), kAdministration, 0, 0, 2},
    {Bit(3), kOpenSchoolYear, kAlle, 255, 1},
    {Bit(4), 0, 0, 0, 0},
    {Bit(5), kAdministration, kAlle, 255, 1},
    {Bit(6), kStammdaten, Bits(14, 24), 3, 2},
    {Bit(7), kStammdaten, Bits(14, 24), 2, 2},
    {Bit(8), kKursplanung, Bits(14, 24, 31), 1, 2},
    {Bit(9), kBesondere, kAlle, 255, 1},
    {Bit(10), kBesondere, Bits(14, 24), 2, 2},
    {Bit(11), kUnterricht, Bits(14, 24, 26), 3, 2},
    {Bit(12), kUnterricht, Bits(13, 14, 24, 26), 3, 2},
    {Bit(13), kUnterricht, kExklusiv, 255, 1},
    {Bit(14), kOptimierung, Bits(14, 16, 24, 27), 1, 1},
    {Bit(15), kOptimierung, 0, 0, 2},
    {Bit(16), kStundenplan, Bits(14, 24), 1, 2},
    {Bit(17), kOptimierung, Bits(14, 16, 24, 27), 1, 2},
    {Bit(18), kOptimierung, Bits(14, 16, 18, 27), 2, 2},
    {Bit(19), kDruck, 0, 0, 2},
    {Bit(20), kBesondere, kAlle, 255, 1},
    {Bit(21), kEinesVon | kBesondere | kVertretung, Bits(20, 24), 255, 2},
    {Bit(22), kAbsenzen, Bits(14, 16, 24, 32), 1, 2},
    {Bit(23), kEinesVon | kUnterricht | kVertretung, Bits(14, 16, 22, 24, 32), 1, 2},
    {Bit(24), kVertretung, Bits(14, 16, 22, 32), 255, 2},
    {Bit(25), kPerioden, kAlle, 255, 1},
    {Bit(26), kEinesVon | kUnterricht | kPerioden, kExklusiv, 255, 1},
    {Bit(27), kOptimierung, Bits(14, 16, 24), 255, 1},
    {Bit(28), kKursplanung, Bits(14, 31), 1, 2},
    {Bit(29), kKursplanung, Bits(14, 31), 1, 2},
    {Bit(30), kKursplanung, Bits(14, 31), 1, 2},
    {Bit(31), kKursplanung, Bits(28, 29, 30, 31, 32), 1, 1},
    {Bit(32), kKursplanung, Bits(14, 24, 30, 31), 1, 2},
    {Bit(33), kAdministration, kAlle, 255, 1},
    {Bit(34), kBesondere, 0, 0, 0},
    {Bit(35), kStammdaten | kBesondere | kUnterricht, kAlle, 255, 1},
}};

struct CEditZeile {
    int code;
    int item;
};

// The item each table's edit needs; the first row of a code counts.
constexpr CEditZeile kEditRechte[] = {
    {100, 226}, {1, 227},   {2, 231},   {3, 22},    {4, 227},   {5, 238},   {6, 229},   {7, 226},
    {8, 232},   {9, 251},   {12, 254},  {10, 236},  {11, 227},  {13, 244},  {14, 242},  {15, 244},
    {16, 232},  {17, 244},  {18, 241},  {19, 252},  {20, 0},    {21, 244},  {22, 230},  {23, 230},
    {51, 230},  {52, 244},  {56, 0},    {57, 0},    {58, 241},  {59, 252},  {60, 244},  {101, 226},
    {102, 226}, {103, 228}, {152, 245}, {158, 244}, {159, 238}, {162, 238}, {165, 226}, {170, 250},
    {200, 231}, {201, 231}, {202, 231}, {203, 231},
};

struct CLabel {
    std::uint64_t bit;
    int nr;
    int zeile;
};

constexpr std::array<CLabel, 15> kLabels{{
    {0x1, 11617, 4},    {0x2, 11618, 4},     {0x4, 11619, 5},   {0x8, 201301, 1},  {0x10, 202002, 3},
    {0x20, 16016, 1},   {0x40, 49184, 1},    {0x80, 8002, 1},   {0x100, 8090, 1},  {0x200, 11615, 5},
    {0x400, 6024, 1},   {0x800, 6018, 3},    {0x1000, 8123, 6}, {0x2000, 16162, 1}, {0x4000, 8122, 7},
}};

}  // namespace

const CDbRechtArt* FindRechtArt(std::uint64_t key)
{
    const auto* it = std::find_if(kRechtArten.begin(), kRechtArten.end(),
                                  [key](const CDbRechtArt& art) { return art.m_nKey == key; });
    return it != kRechtArten.end() && key != 0 ? &*it : nullptr;
}

int FindEditRecht(int tabCode)
{
    if (tabCode == 0) return -1;
    for (const CEditZeile& zeile : kEditRechte) {
        if (zeile.code == tabCode) return zeile.item;
    }
    return -1;
}

std::uint64_t CalcMask(const CDbUserGroup& gruppe, int stufe)
{
    CDbUserGroup g = gruppe;  // Recht and Stufe hand out references
    std::uint64_t maske = 0;
    for (int i = 0; i < CDbUserGroup::kRechte; ++i) {
        if (g.Recht(i)) maske |= Bit(i);
    }
    for (int i = 0; i < CDbUserGroup::kStufen; ++i) {
        if ((g.Stufe(i) & stufe) != 0) maske |= Bit(CDbUserGroup::kRechte + i);
    }
    return maske;
}

bool MaskPasst(std::uint64_t benoetigt, std::uint64_t maske)
{
    const auto r = static_cast<std::int32_t>(benoetigt & 0xFFFFFFFFu);
    const auto h = static_cast<std::int32_t>(benoetigt >> 32);
    const auto ul = static_cast<std::int32_t>(maske & 0xFFFFFFFFu);
    const auto uh = static_cast<std::int32_t>(maske >> 32);
    if (r >= 0) return (r & ul) == r && (h & uh) == h;
    const std::int32_t hoch = uh & h;
    if (hoch < 0) return false;
    return hoch > 0 || (ul & r) != 0;
}

std::string GetRechteText(std::uint64_t benoetigt, int flags)
{
    std::string text;
    for (const CLabel& label : kLabels) {
        if ((benoetigt & label.bit) == 0) continue;
        text += "\n" + LinguaText(label.nr, label.zeile);
        if (label.bit >= 0x80) text += ": " + LinguaText(11620, (flags & kAnsehen) != 0 ? 1 : 2);
    }
    return text;
}

bool IsInList(std::string_view wert, std::string_view liste)
{
    if (liste.empty()) return true;
    std::size_t anfang = 0;
    while (anfang <= liste.size()) {
        const std::size_t ende = std::min(liste.find(',', anfang), liste.size());
        if (liste.substr(anfang, ende - anfang) == wert) return true;
        anfang = ende + 1;
    }
    return false;
}

int CountFields(std::string_view text, char trenner)
{
    return static_cast<int>(std::count(text.begin(), text.end(), trenner)) + 1;
}

}  // namespace dbrechte
