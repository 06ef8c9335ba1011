#pragma once
// Byte arrays as sets of attribute letters (statistics letters, codes) and as
// lists of small numbers, with their comma-separated texts.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using ByteArray = std::vector<std::uint8_t>;

bool ByteArrayContains(const ByteArray& array, std::uint8_t c);
// Index of the first place of c, -1 when absent.
int ByteArrayIndexOf(const ByteArray& array, std::uint8_t c);
// Appends c unless it is 0 or contained.
void ByteArrayAddUnique(ByteArray& array, std::uint8_t c);
// Removes c wherever it stands (0 removes nothing); true when any was removed.
bool ByteArrayRemove(ByteArray& array, std::uint8_t c);
// Appends every byte of source that target lacks.
void ByteArrayAddMissing(const ByteArray& source, ByteArray& target);
// Removes from array every byte found in other; returns the new length.
int ByteArrayRemoveAll(ByteArray& array, const ByteArray& other);

// ByteArraysEqual flag: compare position by position.
inline constexpr int kByteGleicheReihenfolge = 1;
// False for different lengths; with flag 1 true when equal position by
// position; without it true when every byte of a is found in b.
bool ByteArraysEqual(const ByteArray& a, const ByteArray& b, int flags);

void CopyByteArray(const ByteArray& source, ByteArray& target);
// Sum of the bytes.
int SumByteArray(const ByteArray& array);

// The array becomes the characters of the text that are not ',' ("A,B" and
// "AB" both give A and B).
void CharListFromText(ByteArray& array, std::string_view text);
// The characters joined by ",".
std::string CharListToText(const ByteArray& array);

// The array becomes the decimal numbers between the commas of the text: each
// ',' ends a number, which is appended even when it is 0 ("1,,3" gives 1, 0,
// 3); the last number is appended only when it is not 0 ("5," gives 5);
// characters other than digits and ',' are ignored. Returns 1 for an empty
// text, else 0.
int ByteArrayFromNumberList(ByteArray& array, std::string_view text);
// The numbers joined by ","; with the flag set an empty text.
std::string ByteArrayToNumberList(const ByteArray& array, int flag);

// Appends c unless it is 0 or contained; true when appended.
bool ByteArrayAddNew(ByteArray& array, std::uint8_t c);
// Appends, in order, every byte of other that array lacks; true when any.
bool ByteArrayAddAllNew(ByteArray& array, const ByteArray& other);
// For each byte of other removes its first place in array (one place per
// byte of other); true when any was removed.
bool ByteArraySubtract(ByteArray& array, const ByteArray& other);
// The largest byte, 0 for an empty array.
std::uint8_t ByteArrayMax(const ByteArray& array);
// 0 when both have the same count and every byte of a is in b, else -1.
int ByteArraySameSet(const ByteArray& a, const ByteArray& b);
