#pragma once
// The scope of a user group and the texts of its rights. A group's five
// scope columns are parallel lists of scope rows, "~" between the rows, and
// each entry a list of items joined by ","; an empty entry admits all.
// CRechteBereiche holds the five columns split into their entries while a
// group is edited; ExpandAll tells what "all" stands for in a scope row.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CDbSitzung;
class CDbUserGroup;

// Empties the list, takes every blank out of the text and splits it at "~":
// one entry more than the text has "~", empty entries included.
void SplitTildeList(std::string_view text, std::vector<std::string>& liste);
// Every blank taken out; then each item (between separators) once, in the
// order of its first place, joined with the separator. Empty stays empty.
[[nodiscard]] std::string NormaliseList(std::string_view text, char trenner);
// Appends the items of a ","-list up to the first empty one.
void SplitCommaList(std::vector<std::string>& liste, std::string_view text);

class CRechteBereiche {
public:
    // The lists in the order of the scope grid's columns.
    enum Spalte : int { kSchulen, kSchuljahre, kVersionen, kPerioden, kAbteilungen, kSpalten };

    // Splits the group's Schools, SchoolYears, Versions, TermNames and
    // Department.
    void FromGroup(const CDbUserGroup& gruppe);
    // Rebuilds the group's five columns: one entry per scope row (as many
    // as the schools list has), "~" between the rows.
    void ToGroup(CDbUserGroup& gruppe) const;
    // The number of scope rows.
    [[nodiscard]] int GetZeilen() const { return static_cast<int>(m_aListen[kSchulen].size()); }
    // Entry i of the list; empty outside.
    [[nodiscard]] std::string_view Eintrag(int spalte, int zeile) const;
    // Removes scope row i from all five lists.
    void DeleteZeile(int zeile);
    // Another scope row has the same five entries as row i.
    [[nodiscard]] bool IsDuplicateZeile(int zeile) const;

    std::array<std::vector<std::string>, kSpalten> m_aListen;
};

// What "all" stands for in each column of scope row i, from the row lists
// of the session's School, SchoolYear, Version, Terms and Department
// accessors: the schools, then the school years of the row's schools, the
// versions of those, and the periods' and departments' names of those.
[[nodiscard]] std::array<std::string, CRechteBereiche::kSpalten> ExpandAll(const CDbSitzung& sitzung,
                                                                           const CRechteBereiche& bereiche, int zeile);
// True when the text is the complete list: the same text, or the same
// number of items, each of the complete list among the text's.
[[nodiscard]] bool IsCompleteList(std::string_view vollstaendig, std::string_view text);

// The text of a level byte (0, 1, 3, 5, 7; any other shows as "keine
// Rechte") and the level of such a text (0 for any other).
[[nodiscard]] std::string LevelText(std::uint8_t stufe);
[[nodiscard]] std::uint8_t LevelFromText(std::string_view text);
// The number of a new group: the highest of the groups, at least 1, + 1.
[[nodiscard]] std::int32_t NextGroupId(const std::vector<CDbUserGroup>& gruppen);
