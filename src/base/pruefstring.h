#pragma once
// Check strings: a keyed, reversible mixing of a text, written as pairs of
// capital letters. A data file or transfer file carries such a string over
// counts of its content, so that an edit outside the program shows. The key
// is the MD5 digest text of the text framed by a salt; the salt is kept in
// the program profile ([Settings] "CheckSalt") with kPruefSalt as default.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The salt used when the program profile names none (or no application
// object exists).
inline constexpr std::string_view kPruefSalt = "k3vr8!";
// Where the program profile (settings store 1) keeps the salt.
inline constexpr std::string_view kPruefSaltSection = "Settings";
inline constexpr std::string_view kPruefSaltKey = "CheckSalt";
inline constexpr int kPruefSaltStore = 1;

// Every text position that is a multiple of this modulus also adds the key
// byte to the mixed byte.
inline constexpr std::size_t kMixModul = 3;

// One byte as two capital letters "A".."P": high 4 bits, then low 4 bits.
std::string LetterPair(std::uint8_t byte);

// One byte as two lower-case hexadecimal digits, high 4 bits first.
std::string HexPair(std::uint8_t byte);

// The salt in use: the profile setting through the application object, the
// default without one.
std::string PruefSalt();

// The key of a text: Md5Hex(salt + text + salt), with the salt in use or the
// one given.
std::string MixKey(std::string_view text);
std::string MixKey(std::string_view text, std::string_view salt);

// The check string of a text: its bytes from last to first, each XORed with
// the key walked cyclically from its start (plus the key byte on positions
// that are multiples of kMixModul), written with LetterPair. An empty key
// mixes with zero bytes.
std::string MixText(std::string_view text, std::string_view key);

// The exact inverse of MixText with the same key. The letters are not
// checked; a trailing single letter is ignored.
std::string UnmixText(std::string_view pruefstring, std::string_view key);
