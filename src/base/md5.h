#pragma once
// The MD5 message digest (RFC 1321) and its text form: 32 lower-case
// hexadecimal digits, the 16 digest bytes in order. Used to derive the keys
// of the check strings.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

using Md5Digest = std::array<std::uint8_t, 16>;

// The running state of one digest: the four chaining words, the number of
// bytes fed so far and the bytes of the block not yet transformed.
struct Md5Context {
    std::array<std::uint32_t, 4> state{0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u};
    std::uint64_t count = 0;
    std::array<std::uint8_t, 64> buffer{};
};

// Runs the four rounds over one 64-byte block.
void Md5Transform(std::array<std::uint32_t, 4>& state, std::span<const std::uint8_t, 64> block);

// Feeds bytes into the digest.
void Md5Update(Md5Context& context, std::span<const std::uint8_t> bytes);

// Pads to 56 bytes modulo 64, appends the bit length (8 bytes, least
// significant first) and returns the digest. The context is spent afterwards.
Md5Digest Md5Final(Md5Context& context);

// The 16 digest bytes as 32 lower-case hexadecimal digits.
std::string Md5ToHex(const Md5Digest& digest);

// The digest text of the bytes of `text`; "" gives the digest of zero bytes.
std::string Md5Hex(std::string_view text);
