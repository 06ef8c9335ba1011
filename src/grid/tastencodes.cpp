#include "grid/tastencodes.h"

#include <utility>

namespace {

// Qt's numbers of the keys that are not characters.
constexpr int kQtEscape = 0x01000000;
constexpr int kQtTab = 0x01000001;
constexpr int kQtBacktab = 0x01000002;
constexpr int kQtBackspace = 0x01000003;
constexpr int kQtReturn = 0x01000004;
constexpr int kQtEnter = 0x01000005;
constexpr int kQtInsert = 0x01000006;
constexpr int kQtDelete = 0x01000007;
constexpr int kQtPause = 0x01000008;
constexpr int kQtPrint = 0x01000009;
constexpr int kQtClear = 0x0100000b;
constexpr int kQtHome = 0x01000010;
constexpr int kQtEnd = 0x01000011;
constexpr int kQtLeft = 0x01000012;
constexpr int kQtUp = 0x01000013;
constexpr int kQtRight = 0x01000014;
constexpr int kQtDown = 0x01000015;
constexpr int kQtPageUp = 0x01000016;
constexpr int kQtPageDown = 0x01000017;
constexpr int kQtShift = 0x01000020;
constexpr int kQtControl = 0x01000021;
constexpr int kQtMeta = 0x01000022;
constexpr int kQtAlt = 0x01000023;
constexpr int kQtCapsLock = 0x01000024;
constexpr int kQtNumLock = 0x01000025;
constexpr int kQtScrollLock = 0x01000026;
constexpr int kQtF1 = 0x01000030;
constexpr int kQtF24 = 0x01000047;
constexpr int kQtMenu = 0x01000055;
constexpr int kQtAltGr = 0x01001103;

// Qt's modifier bits.
constexpr unsigned kQtShiftModifier = 0x02000000;
constexpr unsigned kQtControlModifier = 0x04000000;
constexpr unsigned kQtAltModifier = 0x08000000;

constexpr std::uint16_t kVkSonstiges = 0xDF;  // a character without a key of its own

// Keys with a fixed code; the first entry of a code is its way back.
constexpr std::pair<int, std::uint16_t> kTabelle[] = {
    {kQtBackspace, 8},   {kQtTab, 9},        {kQtBacktab, 9},     {kQtClear, 12},      {kQtReturn, 13},
    {kQtEnter, 13},      {kQtShift, 16},     {kQtControl, 17},    {kQtAlt, 18},        {kQtAltGr, 18},
    {kQtPause, 19},      {kQtCapsLock, 20},  {kQtEscape, 27},     {' ', 32},           {kQtPageUp, 33},
    {kQtPageDown, 34},   {kQtEnd, 35},       {kQtHome, 36},       {kQtLeft, 37},       {kQtUp, 38},
    {kQtRight, 39},      {kQtDown, 40},      {kQtPrint, 44},      {kQtInsert, 45},     {kQtDelete, 46},
    {kQtMeta, 91},       {kQtMenu, 93},      {kQtNumLock, 144},   {kQtScrollLock, 145},
    // the punctuation keys of the US layout, unshifted then shifted
    {';', 186},          {'=', 187},         {',', 188},          {'-', 189},          {'.', 190},
    {'/', 191},          {'`', 192},         {'[', 219},          {'\\', 220},         {']', 221},
    {'\'', 222},         {':', 186},         {'+', 187},          {'<', 188},          {'_', 189},
    {'>', 190},          {'?', 191},         {'~', 192},          {'{', 219},          {'|', 220},
    {'}', 221},          {'"', 222},
    // German letters on their keys
    {0xDC, 186},         {0xD6, 192},        {0xC4, 222},         {0xDF, 219},
    // shifted digits of the US layout
};

// The shifted digits of the US layout; kept apart so that a digit's way
// back is the digit itself.
constexpr std::pair<int, std::uint16_t> kUmschaltZiffern[] = {
    {'!', '1'}, {'@', '2'}, {'#', '3'}, {'$', '4'}, {'%', '5'},
    {'^', '6'}, {'&', '7'}, {'*', '8'}, {'(', '9'}, {')', '0'},
};

}  // namespace

std::uint16_t WindowsTaste(int qtTaste, bool ziffernblock)
{
    if (ziffernblock) {
        if (qtTaste >= '0' && qtTaste <= '9')
            return static_cast<std::uint16_t>(96 + (qtTaste - '0'));
        switch (qtTaste) {
        case '*': return 106;
        case '+': return 107;
        case '-': return 109;
        case '.':
        case ',': return 110;
        case '/': return 111;
        default: break;
        }
    }
    if ((qtTaste >= '0' && qtTaste <= '9') || (qtTaste >= 'A' && qtTaste <= 'Z'))
        return static_cast<std::uint16_t>(qtTaste);
    if (qtTaste >= 'a' && qtTaste <= 'z')
        return static_cast<std::uint16_t>(qtTaste - 'a' + 'A');
    if (qtTaste >= kQtF1 && qtTaste <= kQtF24)
        return static_cast<std::uint16_t>(112 + (qtTaste - kQtF1));
    for (const auto& [qt, vk] : kTabelle)
        if (qt == qtTaste)
            return vk;
    for (const auto& [qt, vk] : kUmschaltZiffern)
        if (qt == qtTaste)
            return vk;
    if (qtTaste > 0x20 && qtTaste < kQtEscape)
        return kVkSonstiges;
    return 0;
}

int QtTaste(std::uint16_t windowsTaste)
{
    if ((windowsTaste >= '0' && windowsTaste <= '9') || (windowsTaste >= 'A' && windowsTaste <= 'Z'))
        return windowsTaste;
    if (windowsTaste >= 96 && windowsTaste <= 105)
        return '0' + (windowsTaste - 96);
    if (windowsTaste >= 112 && windowsTaste <= 135)
        return kQtF1 + (windowsTaste - 112);
    for (const auto& [qt, vk] : kTabelle)
        if (vk == windowsTaste)
            return qt;
    return 0;
}

short WindowsUmschalt(bool umschalt, bool strg, bool alt)
{
    return static_cast<short>((umschalt ? 1 : 0) | (strg ? 2 : 0) | (alt ? 4 : 0));
}

short WindowsUmschaltAusQt(unsigned qtModifier)
{
    return WindowsUmschalt((qtModifier & kQtShiftModifier) != 0, (qtModifier & kQtControlModifier) != 0,
                           (qtModifier & kQtAltModifier) != 0);
}

short WindowsMausTaste(unsigned qtTasten)
{
    return static_cast<short>(qtTasten & 0x7);
}
