#pragma once
// The text helpers of the list builder: trimming, lengths and cuts counted
// in characters (UTF-8 code points, never splitting a sequence), and the
// texts of numbers put into list cells.

#include <cstddef>
#include <string>
#include <string_view>

namespace listentext {

[[nodiscard]] std::string RechtsGetrimmt(std::string_view text);
[[nodiscard]] std::string LinksGetrimmt(std::string_view text);
[[nodiscard]] std::string Getrimmt(std::string_view text);

// Number of characters of a UTF-8 text.
[[nodiscard]] std::size_t Zeichenzahl(std::string_view text);
// Byte offset of character n (the text's size when it is shorter).
[[nodiscard]] std::size_t ZeichenOffset(std::string_view text, std::size_t n);
// The first n characters.
[[nodiscard]] std::string_view ErsteZeichen(std::string_view text, std::size_t n);

// The integer with blank-separated thousands groups: 1234567 as "1 234 567".
[[nodiscard]] std::string ZahlText(long long zahl);
// zahl / 10^dezimal with exactly that many decimals: 123456, 2 as "1 234.56".
[[nodiscard]] std::string DezimalText(long long zahl, int dezimal);
// Minutes as hours and minutes: -75 as "-1:15".
[[nodiscard]] std::string MinutenText(long long minuten);
// The day's date "%d.%d.%d" (day, month, four-digit year).
[[nodiscard]] std::string DatumText(int tag);

}  // namespace listentext
