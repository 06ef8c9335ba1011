#pragma once
// The fixed tables of the rights checks: one right kind per key bit of the
// access-right items (what a group needs for the activity, which other
// users' activities exclude it, where it counts and when it is given up),
// the item each table's edit needs, and the masks a user group's rights
// make on a level. The checks themselves are db::CDbTabUser's.

#include <cstdint>
#include <string>
#include <string_view>

class CDbUserGroup;

// One right kind: the key bit of its items, the group rights they need
// (bit 31 of the low word: any one of the others suffices), the key bits of
// other users' rights that exclude them, their scope (255 independent of
// periods, bit 0 bound to a period, else only with a single period) and
// release (2: given up after ten idle seconds).
struct CDbRechtArt {
    std::uint64_t m_nKey = 0;
    std::uint64_t m_nRechte = 0;
    std::uint64_t m_nKonflikte = 0;
    std::uint8_t m_nScope = 0;
    std::uint8_t m_nRelease = 0;
};

namespace dbrechte {

// Conflicts with every bit: the activity needs the user alone in the
// version.
constexpr std::uint64_t kAlle = ~std::uint64_t{0};
// Every bit but 60 to 62: whoever holds it excludes every other activity.
constexpr std::uint64_t kExklusiv = 0x8FFFFFFFFFFFFFFFull;
// Required rights: any one of the other bits suffices.
constexpr std::uint64_t kEinesVon = 0x80000000ull;
// The scope of an activity that counts independent of periods.
constexpr std::uint8_t kScopeImmer = 255;
// The release of a right given up after ten idle seconds.
constexpr std::uint8_t kReleaseLeerlauf = 2;

// Group-right bits (CalcMask).
constexpr std::uint64_t kOpenSchool = 0x1;
constexpr std::uint64_t kOpenSchoolYear = 0x2;
constexpr std::uint64_t kOpenVersion = 0x4;
constexpr std::uint64_t kUserAdministration = 0x8;

// TestMask flags: the view mask, the edit mask, no message.
constexpr int kAnsehen = 0x01;
constexpr int kBearbeiten = 0x02;
constexpr int kStill = 0x80;

// The right kind of the key; null for a key no row has.
const CDbRechtArt* FindRechtArt(std::uint64_t key);
// The item editing a table needs (the first row of the code); -1 when the
// code has no row. Item 0 needs no right.
int FindEditRecht(int tabCode);
// The mask of the group's rights on the level (1 view, 2 edit, 4): the
// seven yes/no rights on every level, the eight levels where they have the
// level's bit.
std::uint64_t CalcMask(const CDbUserGroup& gruppe, int stufe);
// Whether the user's mask has the required rights: all of them, or with
// bit 31 of the low word any one.
bool MaskPasst(std::uint64_t benoetigt, std::uint64_t maske);
// The labels of the required rights, one per line, the levels' with
// ": ansehen" (flags bit 0) or ": bearbeiten".
std::string GetRechteText(std::uint64_t benoetigt, int flags);
// An empty list admits every value; else the value is one of its
// ","-separated entries.
bool IsInList(std::string_view wert, std::string_view liste);
// The separators in the text plus one.
int CountFields(std::string_view text, char trenner);

}  // namespace dbrechte
