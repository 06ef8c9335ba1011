#include "base/md5.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

struct Md5Fall {
    std::string_view text;
    std::string_view digest;
};

// The test suite of RFC 1321, appendix A.5.
constexpr Md5Fall kRfc1321[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
     "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

TEST(Md5, Rfc1321Suite)
{
    for (const Md5Fall& fall : kRfc1321) {
        EXPECT_EQ(Md5Hex(fall.text), fall.digest) << "text \"" << fall.text << "\"";
    }
}

// Lengths around the padding and block boundaries, fed whole and in pieces
// that straddle them. The text is "abc...z" repeated.
TEST(Md5, BlockBoundaries)
{
    struct Fall {
        std::size_t laenge;
        std::string_view digest;
    };
    constexpr Fall kFaelle[] = {
        {55, "0d7ae056b2f015cd7dc67494efd658f1"},  {56, "31fcfb5165169eb55898e7e4cf34d19a"},
        {63, "1b30c0670c15e7da3c2ba7bce77ebe99"},  {64, "a2eaf6295c32adc403865fd96a2f182b"},
        {65, "eba2cce0ca8df47e62414a736b3105a2"},  {119, "b05187e08da41fa3ef16bd56afaafd99"},
        {120, "62af9b597a9f55e16ab2b897387fc052"}, {128, "3e8c1ccbd71838ef3df4b72e57fb9bf6"},
        {300, "f59d9a8abe624f782587543711e3a8a1"},
    };
    std::string text;
    for (int i = 0; i < 300; ++i) text += static_cast<char>('a' + i % 26);

    for (const Fall& fall : kFaelle) {
        const std::string_view teil(text.data(), fall.laenge);
        EXPECT_EQ(Md5Hex(teil), fall.digest) << "length " << fall.laenge;
        for (const std::size_t schnitt : {1u, 7u, 63u, 64u}) {
            Md5Context context;
            for (std::size_t pos = 0; pos < teil.size(); pos += schnitt) {
                const std::string_view stueck = teil.substr(pos, schnitt);
                Md5Update(context, std::span(reinterpret_cast<const std::uint8_t*>(stueck.data()),
                                             stueck.size()));
            }
            EXPECT_EQ(Md5ToHex(Md5Final(context)), fall.digest)
                << "length " << fall.laenge << ", pieces of " << schnitt;
        }
    }
}

TEST(Md5, BytesAbove127AndZeroBytesCount)
{
    // Known digests of one byte 0x00 and of one byte 0xff.
    EXPECT_EQ(Md5Hex(std::string_view("\0", 1)), "93b885adfe0da089cdf634904fd59f71");
    EXPECT_EQ(Md5Hex("\xff"), "00594fd4f42ba43fc1ca0427a0576295");
}

}  // namespace
