#include "base/md5.h"

#include <bit>

#include "base/pruefstring.h"

namespace {

// The 64 round constants: floor(abs(sin(i + 1)) * 2^32).
constexpr std::array<std::uint32_t, 64> kSinus{
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

// Left-rotation amounts, four per round.
constexpr std::array<int, 16> kRotation{7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};

}  // namespace

void Md5Transform(std::array<std::uint32_t, 4>& state, std::span<const std::uint8_t, 64> block)
{
    std::array<std::uint32_t, 16> x{};
    for (std::size_t i = 0; i < x.size(); ++i) {
        x[i] = static_cast<std::uint32_t>(block[4 * i]) |
               static_cast<std::uint32_t>(block[4 * i + 1]) << 8 |
               static_cast<std::uint32_t>(block[4 * i + 2]) << 16 |
               static_cast<std::uint32_t>(block[4 * i + 3]) << 24;
    }

    std::uint32_t a = state[0];
    std::uint32_t b = state[1];
    std::uint32_t c = state[2];
    std::uint32_t d = state[3];
    for (std::size_t i = 0; i < 64; ++i) {
        const std::size_t runde = i / 16;
        std::uint32_t f = 0;
        std::size_t wort = 0;
        switch (runde) {
        case 0: f = (b & c) | (~b & d); wort = i; break;
        case 1: f = (d & b) | (~d & c); wort = (5 * i + 1) % 16; break;
        case 2: f = b ^ c ^ d; wort = (3 * i + 5) % 16; break;
        default: f = c ^ (b | ~d); wort = (7 * i) % 16; break;
        }
        const std::uint32_t summe = a + f + kSinus[i] + x[wort];
        a = d;
        d = c;
        c = b;
        b += std::rotl(summe, kRotation[runde * 4 + i % 4]);
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

void Md5Update(Md5Context& context, std::span<const std::uint8_t> bytes)
{
    std::size_t belegt = static_cast<std::size_t>(context.count % 64);
    context.count += bytes.size();
    for (const std::uint8_t byte : bytes) {
        context.buffer[belegt++] = byte;
        if (belegt == context.buffer.size()) {
            Md5Transform(context.state, context.buffer);
            belegt = 0;
        }
    }
}

Md5Digest Md5Final(Md5Context& context)
{
    const std::uint64_t bits = context.count * 8;
    const std::size_t belegt = static_cast<std::size_t>(context.count % 64);
    const std::size_t fuell = belegt < 56 ? 56 - belegt : 120 - belegt;

    std::array<std::uint8_t, 72> anhang{};
    anhang[0] = 0x80;
    for (std::size_t i = 0; i < 8; ++i) anhang[fuell + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    Md5Update(context, std::span(anhang).first(fuell + 8));

    Md5Digest digest{};
    for (std::size_t i = 0; i < digest.size(); ++i) {
        digest[i] = static_cast<std::uint8_t>(context.state[i / 4] >> (8 * (i % 4)));
    }
    return digest;
}

std::string Md5ToHex(const Md5Digest& digest)
{
    std::string text;
    text.reserve(2 * digest.size());
    for (const std::uint8_t byte : digest) text += HexPair(byte);
    return text;
}

std::string Md5Hex(std::string_view text)
{
    Md5Context context;
    Md5Update(context, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    return Md5ToHex(Md5Final(context));
}
