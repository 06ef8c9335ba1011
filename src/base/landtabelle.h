#pragma once
// The countries and states the program knows: their short codes, the text
// number of each name in the language table and, per country, the range of
// its states in the state table. The school's country and state are stored
// as these codes; the choice boxes list the tables in order and keep the
// table index as item data.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct LandEntry {
    std::string_view code;      // two letters; two blanks for "other"
    std::int32_t textNr;        // the name is line 1 of this text
    std::int32_t stateCount;    // states of this country in the state table
    std::int32_t firstState;    // index of its first state
};

struct StateEntry {
    std::string_view code;      // up to eight letters
    std::int32_t textRef;       // the name as -(text number * 100 + line)
};

inline constexpr int kLandAnzahl = 26;
inline constexpr int kStateAnzahl = 43;

// The record at `index` (0..kLandAnzahl-1 / 0..kStateAnzahl-1), or null
// outside the table.
const LandEntry* GetLandEntry(int index);
const StateEntry* GetStateEntry(int index);

// The names through the language table.
std::string LandName(const LandEntry& land);
std::string StateName(const StateEntry& state);

// The name of the country whose code equals `code` exactly (case counts);
// "" for an unknown code.
std::string GetLandName(std::string_view code);

// One row of a choice box: the name shown and the table index kept with it.
struct LandChoiceItem {
    std::string text;
    int index = 0;
};

// All countries in table order.
std::vector<LandChoiceItem> LandChoiceItems();

// The states of the country at `landIndex` in table order; none for a
// country without states or an index outside the table.
std::vector<LandChoiceItem> StateChoiceItems(int landIndex);
