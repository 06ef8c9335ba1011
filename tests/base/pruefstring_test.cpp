#include "base/pruefstring.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/happ.h"
#include "base/md5.h"
#include "support/testenv.h"

namespace {

TEST(Pruefstring, LetterAndHexPairs)
{
    struct Fall {
        std::uint8_t byte;
        std::string_view letters;
        std::string_view hex;
    };
    constexpr Fall kFaelle[] = {
        {0x00, "AA", "00"}, {0xff, "PP", "ff"}, {0x1f, "BP", "1f"},
        {0x0a, "AK", "0a"}, {0xa0, "KA", "a0"}, {0x7e, "HO", "7e"},
    };
    for (const Fall& fall : kFaelle) {
        EXPECT_EQ(LetterPair(fall.byte), fall.letters) << int{fall.byte};
        EXPECT_EQ(HexPair(fall.byte), fall.hex) << int{fall.byte};
    }
}

TEST(Pruefstring, KeyIsDigestOfSaltedText)
{
    EXPECT_EQ(MixKey("20240131 1530", "k3vr8!"), "2c55949d94a0ccc2b438d488dbbf0286");
    EXPECT_EQ(MixKey("", "salt"), Md5Hex("saltsalt"));
    // Without an application object the built-in salt is used.
    EXPECT_EQ(MixKey("20240131 1530"), MixKey("20240131 1530", kPruefSalt));
}

// With an application object the salt comes from [Settings] CheckSalt of the
// program profile; the built-in salt is only the default.
TEST(Pruefstring, SaltFromProgramProfile)
{
    const std::filesystem::path ordner = testenv::FreshDir("pruefsalt");
    CPlattformAngaben plattform;
    plattform.konfigOrdner = ordner / "config";
    plattform.arbeitsOrdner = ordner;
    plattform.tempOrdner = ordner;
    std::filesystem::create_directories(plattform.konfigOrdner);
    CHApp app(plattform);
    app.SetupSettingsStores(std::nullopt);

    EXPECT_EQ(PruefSalt(), kPruefSalt);
    EXPECT_EQ(MixKey("20240131 1530"), MixKey("20240131 1530", kPruefSalt));

    ASSERT_TRUE(app.WriteSettingString("Settings", "CheckSalt", "x9y8z!", 1));
    EXPECT_EQ(PruefSalt(), "x9y8z!");
    EXPECT_EQ(MixKey("20240131 1530"), MixKey("20240131 1530", "x9y8z!"));
}

// Fixed values pin the byte order, the cyclic key and the positions that add
// the key byte, so that files written by one build check in another.
TEST(Pruefstring, MixTextKnownValues)
{
    EXPECT_EQ(MixText("Horix", "abc"), "BJGNBBAOIM");
    EXPECT_EQ(MixText("0000001A0000FFFF000000030000000000000007000000C8",
                      MixKey("20240131 1530", "k3vr8!")),
              "AKCADKAFAJDIAJFEEHAEFBDAFDFDLGACFCDIADAILIAEAIEAFHFCLEFGAADEAIAGKGCFHDKIAJAEECFEHIDJ"
              "FBAALGFDFDDE");
    EXPECT_EQ(MixText("", "abc"), "");
    // An empty key mixes with zero bytes: the letters of the text backwards.
    EXPECT_EQ(MixText("AB", ""), "EC" "EB");
}

TEST(Pruefstring, UnmixReversesMix)
{
    std::string alleBytes;
    for (int b = 1; b <= 255; ++b) alleBytes += static_cast<char>(b);
    const std::string key = MixKey("20240131 1530", kPruefSalt);
    const std::string langerText(200, 'x');

    struct Fall {
        std::string text;
        std::string key;
    };
    const Fall kFaelle[] = {
        {"", key},
        {"a", key},
        {"Horix", "abc"},
        {"0000001A0000FFFF000000030000000000000007000000C8", key},  // longer than the key
        {langerText, key},
        {alleBytes, key},
        {alleBytes, "k"},
        {alleBytes, ""},
        {"Größe ä € 𝄞", key},
        {std::string("a\0b", 3), key},
        {key, key},  // every byte XORs to zero at the start
    };
    for (const Fall& fall : kFaelle) {
        const std::string pruefstring = MixText(fall.text, fall.key);
        EXPECT_EQ(pruefstring.size(), 2 * fall.text.size());
        EXPECT_EQ(pruefstring.find_first_not_of("ABCDEFGHIJKLMNOP"), std::string::npos);
        EXPECT_EQ(UnmixText(pruefstring, fall.key), fall.text) << "key \"" << fall.key << "\"";
    }
}

TEST(Pruefstring, AnotherKeyGivesAnotherText)
{
    const std::string text = "0000001A0000FFFF000000030000000000000007000000C8";
    const std::string pruefstring = MixText(text, MixKey("20240131 1530", kPruefSalt));
    EXPECT_NE(UnmixText(pruefstring, MixKey("20240131 1531", kPruefSalt)), text);
    EXPECT_NE(UnmixText(pruefstring, MixKey("20240131 1530", "other!")), text);
}

TEST(Pruefstring, UnmixTakesLettersUnchecked)
{
    // 'Z' - 'A' = 25: (25 * 16 + 25) mod 256 = 0xa9; a trailing single letter is ignored.
    EXPECT_EQ(UnmixText("ZZ", ""), "\xa9");
    EXPECT_EQ(UnmixText("EBE", ""), "A");
    EXPECT_EQ(UnmixText("", "abc"), "");
}

}  // namespace
