// The option letters of a timetable format and of its cell fields: one
// letter per set option, in both directions.

#include <array>
#include <string>
#include <string_view>

#include "base/progmodus.h"
#include "model/minutenstundenplan.h"
#include "model/vertretungsdienste.h"
#include "timetable/stp.h"
#include "timetable/stpfeld.h"

namespace {

struct StpOptionBuchstabe {
    char buchstabe;
    std::uint8_t byte;  // flag byte 0 to 7; 8 is the time-options byte
    std::uint8_t bit;
};

constexpr std::uint8_t kStpZeitOptionenByte = 8;

// Flag bytes 0 to 5 and 7, then the time options; in writing order.
constexpr std::array<StpOptionBuchstabe, 50> kStpOptionBuchstaben{{
    {'U', 0, 1}, {'X', 0, 2}, {'V', 0, 3}, {'C', 0, 4}, {'o', 0, 5}, {'Y', 0, 6}, {'7', 0, 7},
    {'s', 1, 1}, {'A', 1, 2}, {'D', 1, 4}, {'a', 1, 5}, {'e', 1, 6}, {'F', 1, 7},
    {'f', 2, 0}, {'G', 2, 1}, {'g', 2, 2}, {'J', 2, 4}, {'j', 2, 5}, {'P', 2, 6}, {'r', 2, 7},
    {'u', 3, 0}, {'O', 3, 1}, {'y', 3, 2}, {'0', 3, 3}, {'B', 3, 5}, {'t', 3, 6}, {'H', 3, 7},
    {'K', 4, 1}, {'L', 4, 2}, {'T', 4, 3}, {'w', 4, 4}, {'x', 4, 5}, {'b', 4, 6}, {'c', 4, 7},
    {'h', 5, 0}, {'W', 5, 1}, {'k', 5, 2}, {'l', 5, 3}, {'q', 5, 4}, {'R', 5, 5}, {'n', 5, 6}, {'p', 5, 7},
    {'E', 7, 0}, {'v', 7, 1}, {'d', 7, 2}, {'M', 7, 3}, {'m', 7, 4},
    {'5', kStpZeitOptionenByte, 0}, {'6', kStpZeitOptionenByte, 1}, {'i', kStpZeitOptionenByte, 2},
}};

bool StpHatBuchstaben(std::string_view buchstaben, char buchstabe)
{
    return buchstaben.find(buchstabe) != std::string_view::npos;
}

}  // namespace

std::string CStp::FormatFlagLetters() const
{
    std::string text;
    for (const StpOptionBuchstabe& option : kStpOptionBuchstaben) {
        const std::uint8_t byte = option.byte == kStpZeitOptionenByte ? m_nZeitOptionen : m_aFlags[option.byte];
        if ((byte & (1U << option.bit)) != 0) text += option.buchstabe;
    }
    if (m_aFlags[6] != 0) text += 'Q';
    const std::array<std::pair<char, int>, 4> schalter{{{'1', m_nOption1}, {'2', m_nOption2}, {'3', m_nOption3}, {'4', m_nOption4}}};
    for (const auto& [buchstabe, wert] : schalter) {
        if (wert != 0) text += buchstabe;
    }
    if (m_nKopfArt == 1 || m_nKopfArt == 4) text += 'N';
    if (m_nKopfArt == 2) text += 'Z';
    if (m_nKopfArt == 3) text += 'z';
    return text;
}

void CStp::ReadFormatFlagLetters(std::string_view letters)
{
    for (const StpOptionBuchstabe& option : kStpOptionBuchstaben) {
        std::uint8_t& byte = option.byte == kStpZeitOptionenByte ? m_nZeitOptionen : m_aFlags[option.byte];
        const auto maske = static_cast<std::uint8_t>(1U << option.bit);
        byte = StpHatBuchstaben(letters, option.buchstabe) ? static_cast<std::uint8_t>(byte | maske)
                                                           : static_cast<std::uint8_t>(byte & ~maske);
    }
    m_aFlags[6] = StpHatBuchstaben(letters, 'Q') ? 1 : 0;
    m_nOption1 = StpHatBuchstaben(letters, '1') ? 1 : 0;
    m_nOption2 = StpHatBuchstaben(letters, '2') ? 1 : 0;
    m_nOption3 = StpHatBuchstaben(letters, '3') ? 1 : 0;
    m_nOption4 = StpHatBuchstaben(letters, '4') ? 1 : 0;
    if (StpHatBuchstaben(letters, 'N')) {
        m_nKopfArt = 1;
    } else if (StpHatBuchstaben(letters, 'Z')) {
        m_nKopfArt = 2;
    } else if (StpHatBuchstaben(letters, 'z')) {
        m_nKopfArt = 3;
    } else {
        m_nKopfArt = 0;
    }
    // The standard bit of the mode the program is in.
    if (IstVertretungAktiv()) {
        SetFlag(kStandard, HatFlag(kStandardVertretung));
    } else if (IsMinutenStundenplan()) {
        SetFlag(kStandard, HatFlag(kStandardMinuten));
    }
    if (CProgModus::IsLightModus()) SetFlag(kBeginnEnde, false);
}

std::string CStpFeld::OptionLetters() const
{
    std::string text;
    if ((m_nOptionen & kLangname) != 0) text += 'L';
    if ((m_nOptionen & kOhneAlias) != 0) text += 'A';
    if ((m_nOptionen2 & 0x80) != 0) text += 'H';
    if ((m_nOptionen3 & 0x01) != 0) text += 'R';
    return text;
}

void CStpFeld::ReadOptionLetters(std::string_view letters)
{
    const auto setzen = [letters](std::uint8_t& byte, std::uint8_t maske, char buchstabe) {
        byte = StpHatBuchstaben(letters, buchstabe) ? static_cast<std::uint8_t>(byte | maske)
                                                    : static_cast<std::uint8_t>(byte & ~maske);
    };
    setzen(m_nOptionen, kLangname, 'L');
    setzen(m_nOptionen, kOhneAlias, 'A');
    setzen(m_nOptionen2, 0x80, 'H');
    setzen(m_nOptionen3, 0x01, 'R');
}
