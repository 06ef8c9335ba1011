// The lesson's flag letters as the data file and the interchange record
// store them.

#include <array>
#include <cstdint>

#include "model/unt.h"

namespace {

// A letter with its bit in the flag word or (zweites) the second flag byte.
struct UntFlagBuchstabe {
    char buchstabe;
    std::uint32_t bit;
    bool zweites;
};

// In the order in which they are written; 'c' and 'n' stand for having and
// not having a student list.
constexpr std::array<UntFlagBuchstabe, 31> kBuchstaben{{
    {'a', CUnt::kFlagA, false},
    {'B', CUnt::kBedingtFix, false},
    {'C', CUnt::kBloecke, false},
    {'c', 0, false},
    {'D', CUnt::kDoppelStrikt, false},
    {'E', CUnt::kPausenUeber, false},
    {'F', CUnt::kFreifach, false},
    {'f', CUnt::kEigeneFarben, true},
    {'G', CUnt::kNichtRand, false},
    {'h', CUnt::kHalbeStunde, false},
    {'I', CUnt::kIgnoriert, false},
    {'K', CUnt::kKeinAusweichraum, false},
    {'k', CUnt::kKeineAnalyse, false},
    {'L', CUnt::kNichtLegende, false},
    {'M', CUnt::kManuell, false},
    {'m', CUnt::kMarkiert, false},
    {'n', 0, false},
    {'o', CUnt::kFlagO, false},
    {'R', CUnt::kRandstunden, false},
    {'r', CUnt::kSelberRaum, false},
    {'S', CUnt::kSpaeter, false},
    {'t', CUnt::kFlagT, false},
    {'U', CUnt::kNachmittagDoppel, false},
    {'u', CUnt::kFlagU, false},
    {'V', CUnt::kLeErsetzbar, false},
    {'X', CUnt::kFixiert, false},
    {'1', CUnt::kFlag1, true},
    {'2', CUnt::kMehrmalsAmTag, true},
    {'5', CUnt::kFlag5, true},
    {'9', CUnt::kFlag9, true},
    {'!', CUnt::kFlagAusruf, true},
}};

}  // namespace

void CUnt::WriteFlagLetters(std::string& text) const
{
    for (const UntFlagBuchstabe& f : kBuchstaben) {
        if (f.buchstabe == 'c') {
            if (HasSchueler()) text += 'c';
        } else if (f.buchstabe == 'n') {
            if (!HasSchueler()) text += 'n';
        } else if (((f.zweites ? m_nFlags2 : m_nFlags) & f.bit) != 0) {
            text += f.buchstabe;
        }
    }
}

void CUnt::ReadFlagLetters(std::string_view text)
{
    // Which bytes the text holds, found once for all the letters.
    constexpr unsigned kWortBits = 64;
    std::array<std::uint64_t, 256 / kWortBits> enthalten{};
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        enthalten[b / kWortBits] |= std::uint64_t{1} << (b % kWortBits);
    }
    const auto steht = [&enthalten](char c) {
        const auto b = static_cast<unsigned char>(c);
        return ((enthalten[b / kWortBits] >> (b % kWortBits)) & 1U) != 0;
    };
    for (const UntFlagBuchstabe& f : kBuchstaben) {
        if (f.bit == 0) continue;
        const bool an = f.buchstabe == 'a' ? steht('a') || steht('A') : steht(f.buchstabe);
        if (f.zweites) {
            const auto bit = static_cast<std::uint8_t>(f.bit);
            m_nFlags2 = static_cast<std::uint8_t>(an ? m_nFlags2 | bit : m_nFlags2 & ~bit);
        } else {
            m_nFlags = an ? m_nFlags | f.bit : m_nFlags & ~f.bit;
        }
    }
    if (steht('c')) SetSchuelerListe(1);
}
