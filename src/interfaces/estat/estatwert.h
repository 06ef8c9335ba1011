#pragma once
// CEStatWert: one entry of an E-Stat value table (an id, the parent id or
// an extra number, a second number, the display text and a key or
// abbreviation), and the lookups on a table of them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct CEStatWert {
    std::int64_t Id = 0;
    std::int64_t Bezug = 0;
    std::int64_t Zusatz = 0;
    std::string Text;
    std::string Code;
};

// One value table; owns its entries.
using CEStatWerte = std::vector<std::unique_ptr<CEStatWert>>;
// The ids of the Ausbildungsberufe of a Bildungsgang, the profile ids.
using CEStatIds = std::vector<std::int64_t>;

// The first entry with the id; null when none.
[[nodiscard]] const CEStatWert* EStatFindById(const CEStatWerte& werte, std::int64_t id);
// The first entry with the parent and, unless `zusatz` is 0, that extra
// number.
[[nodiscard]] const CEStatWert* EStatFindByParent(const CEStatWerte& werte, std::int64_t bezug, std::int64_t zusatz);
// The first entry with the parent whose extra number is one of `ids`.
[[nodiscard]] const CEStatWert* EStatFindByParentInSet(const CEStatWerte& werte, std::int64_t bezug,
                                                       const CEStatIds& ids);
// Appends the id of every entry with the parent, in table order.
void EStatCollectIds(const CEStatWerte& werte, std::int64_t bezug, CEStatIds& ids);
// The first entry whose code equals the text without regard to case.
[[nodiscard]] const CEStatWert* EStatFindByCode(const CEStatWerte& werte, std::string_view code);
// Inserts the entry before the first whose text is greater (byte order);
// entries of equal text keep the order they came in.
void EStatInsertSorted(CEStatWerte& werte, std::unique_ptr<CEStatWert> wert);
inline void EStatDeleteAll(CEStatWerte& werte) { werte.clear(); }
