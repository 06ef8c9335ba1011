// The lesson's flag letters as the data file and the interchange record
// store them.

#include <array>
#include <cstdint>
#include <string_view>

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

// The bits each byte of a flag text sets ('A' too sets the bit of 'a');
// entry 0, which no letter uses, holds every bit the letters stand for.
struct UntFlagMasken {
    std::uint32_t flags = 0;
    std::uint8_t flags2 = 0;
};

constexpr std::array<UntFlagMasken, 256> UntFlagMaskenBauen()
{
    std::array<UntFlagMasken, 256> masken{};
    for (const UntFlagBuchstabe& f : kBuchstaben) {
        const auto setzen = [&masken, &f](char buchstabe) {
            UntFlagMasken& m = masken[static_cast<unsigned char>(buchstabe)];
            if (f.zweites) {
                m.flags2 = static_cast<std::uint8_t>(m.flags2 | f.bit);
            } else {
                m.flags |= f.bit;
            }
        };
        setzen(f.buchstabe);
        if (f.buchstabe == 'a') setzen('A');
        setzen('\0');
    }
    return masken;
}

constexpr std::array<UntFlagMasken, 256> kUntFlagMasken = UntFlagMaskenBauen();

// Each bit stands for one letter only (a letter's bit is set exactly when
// the letter is in the text).
constexpr bool UntFlagBitsEinzeln()
{
    std::uint32_t gesehen = 0;
    std::uint32_t gesehen2 = 0;
    for (const UntFlagBuchstabe& f : kBuchstaben) {
        std::uint32_t& welche = f.zweites ? gesehen2 : gesehen;
        if ((welche & f.bit) != 0) return false;
        welche |= f.bit;
    }
    return true;
}
static_assert(UntFlagBitsEinzeln());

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
    std::uint32_t flags = 0;
    std::uint8_t flags2 = 0;
    for (const char c : text) {
        const UntFlagMasken& masken = kUntFlagMasken[static_cast<unsigned char>(c)];
        flags |= masken.flags;
        flags2 = static_cast<std::uint8_t>(flags2 | masken.flags2);
    }
    m_nFlags = (m_nFlags & ~kUntFlagMasken[0].flags) | flags;
    m_nFlags2 = static_cast<std::uint8_t>((m_nFlags2 & ~kUntFlagMasken[0].flags2) | flags2);
    if (text.find('c') != std::string_view::npos) SetSchuelerListe(1);
}
