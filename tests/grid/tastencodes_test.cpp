#include <gtest/gtest.h>

#include "grid/tastencodes.h"

namespace {

struct Fall {
    int qt;
    bool ziffernblock;
    std::uint16_t vk;
};

TEST(TastenCodes, QtKeysBecomeWindowsKeyCodes)
{
    const Fall faelle[] = {
        {'A', false, 65},         {'a', false, 65},        {'7', false, 55},          {'7', true, 103},
        {'*', true, 106},         {0x01000003, false, 8},  {0x01000004, false, 13},   {0x01000005, false, 13},
        {0x01000000, false, 27},  {0x01000007, false, 46}, {0x01000012, false, 37},   {0x01000015, false, 40},
        {0x01000030, false, 112}, {0x01000031, false, 113}, {0x0100003B, false, 123}, {0x01000001, false, 9},
        {' ', false, 32},         {',', false, 188},       {'!', false, '1'},         {0xDC, false, 186},
        {0xE9, false, 0xDF},      {0x01000020, false, 16},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(WindowsTaste(f.qt, f.ziffernblock), f.vk) << std::hex << f.qt;
    }
    EXPECT_EQ(QtTaste(13), 0x01000004);
    EXPECT_EQ(QtTaste(65), 'A');
    EXPECT_EQ(QtTaste(113), 0x01000031);
    EXPECT_EQ(QtTaste(0), 0);
    EXPECT_EQ(WindowsUmschaltAusQt(0x02000000 | 0x08000000), 5);
}

}  // namespace
