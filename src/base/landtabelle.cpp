#include "base/landtabelle.h"

#include <array>

#include "base/texttabelle.h"

namespace {

constexpr std::int32_t TextRef(std::int32_t nr, std::int32_t zeile) { return -(nr * 100 + zeile); }

constexpr std::array<LandEntry, kLandAnzahl> kLaender{{
    {"  ", 500, 0, 0},  {"AT", 504, 9, 0},  {"DE", 501, 16, 9}, {"FR", 503, 0, 0},
    {"SE", 506, 0, 0},  {"NO", 507, 0, 0},  {"BE", 508, 0, 0},  {"NL", 509, 0, 0},
    {"IT", 510, 0, 0},  {"CH", 511, 0, 0},  {"FI", 512, 0, 0},  {"IE", 513, 0, 0},
    {"GB", 514, 0, 0},  {"LU", 515, 0, 0},  {"DK", 516, 0, 0},  {"PT", 517, 0, 0},
    {"ES", 518, 18, 25}, {"SI", 519, 0, 0}, {"HU", 520, 0, 0},  {"BR", 521, 0, 0},
    {"AR", 522, 0, 0},  {"CO", 523, 0, 0},  {"ZA", 524, 0, 0},  {"AU", 525, 0, 0},
    {"MX", 526, 0, 0},  {"PL", 527, 0, 0},
}};

constexpr std::array<StateEntry, kStateAnzahl> kStates{{
    // Austria
    {"B", TextRef(504, 2)},
    {"K", TextRef(504, 3)},
    {"N", TextRef(504, 4)},
    {"O", TextRef(504, 5)},
    {"S", TextRef(504, 6)},
    {"ST", TextRef(504, 7)},
    {"T", TextRef(504, 8)},
    {"V", TextRef(504, 9)},
    {"W", TextRef(505, 2)},
    // Germany
    {"BAWU", TextRef(501, 2)},
    {"BAY", TextRef(501, 3)},
    {"BERL", TextRef(501, 4)},
    {"BRAN", TextRef(501, 5)},
    {"BREM", TextRef(501, 6)},
    {"HAMB", TextRef(501, 7)},
    {"HESS", TextRef(501, 8)},
    {"MEVO", TextRef(501, 9)},
    {"NISA", TextRef(502, 2)},
    {"NRWE", TextRef(502, 3)},
    {"RHPF", TextRef(502, 4)},
    {"SAAR", TextRef(502, 5)},
    {"SACH", TextRef(502, 6)},
    {"SAAN", TextRef(502, 7)},
    {"SLHO", TextRef(502, 8)},
    {"THUR", TextRef(502, 9)},
    // Spain
    {"ANDA", TextRef(550, 1)},
    {"ARAG", TextRef(550, 2)},
    {"ASTU", TextRef(550, 3)},
    {"BALE", TextRef(550, 4)},
    {"KANA", TextRef(550, 5)},
    {"KANT", TextRef(550, 6)},
    {"CLEO", TextRef(550, 7)},
    {"CMAN", TextRef(550, 8)},
    {"KATA", TextRef(550, 9)},
    {"VALE", TextRef(551, 1)},
    {"EXTR", TextRef(551, 2)},
    {"GALI", TextRef(551, 3)},
    {"MADR", TextRef(551, 4)},
    {"MURC", TextRef(551, 5)},
    {"NAVA", TextRef(551, 6)},
    {"BASK", TextRef(551, 7)},
    {"RIOJ", TextRef(551, 8)},
    {"CEME", TextRef(551, 9)},
}};

constexpr bool StateRangesInTable()
{
    for (const LandEntry& land : kLaender) {
        if (land.stateCount < 0 || land.firstState < 0 ||
            land.firstState + land.stateCount > kStateAnzahl) {
            return false;
        }
    }
    return true;
}
static_assert(StateRangesInTable());

}  // namespace

const LandEntry* GetLandEntry(int index)
{
    if (index < 0 || index >= kLandAnzahl) return nullptr;
    return &kLaender[static_cast<std::size_t>(index)];
}

const StateEntry* GetStateEntry(int index)
{
    if (index < 0 || index >= kStateAnzahl) return nullptr;
    return &kStates[static_cast<std::size_t>(index)];
}

std::string LandName(const LandEntry& land) { return LinguaText(land.textNr, 1); }

std::string StateName(const StateEntry& state) { return LinguaText(state.textRef); }

std::string GetLandName(std::string_view code)
{
    for (const LandEntry& land : kLaender) {
        if (land.code == code) return LandName(land);
    }
    return {};
}

std::vector<LandChoiceItem> LandChoiceItems()
{
    std::vector<LandChoiceItem> items;
    items.reserve(kLaender.size());
    for (int i = 0; i < kLandAnzahl; ++i) items.push_back({LandName(*GetLandEntry(i)), i});
    return items;
}

std::vector<LandChoiceItem> StateChoiceItems(int landIndex)
{
    std::vector<LandChoiceItem> items;
    const LandEntry* land = GetLandEntry(landIndex);
    if (land == nullptr) return items;
    for (int i = land->firstState; i < land->firstState + land->stateCount; ++i) {
        items.push_back({StateName(*GetStateEntry(i)), i});
    }
    return items;
}
