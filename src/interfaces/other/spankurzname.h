#pragma once
// Short names derived from the long descriptions of the Spanish school
// systems, and the counter that keeps them unique within one run.

#include <map>
#include <string>
#include <string_view>

// MakeKuerzel flags.
namespace kuerzel {
inline constexpr int kWortAnfang1 = 0x01;  // the first character of every word
inline constexpr int kWortAnfang2 = 0x02;  // the first two characters of every word
inline constexpr int kWortAnfang3 = 0x04;  // the first three characters of every word
inline constexpr int kGrossbuchstaben = 0x10;  // every capital 'A' to 'Z'
inline constexpr int kZiffern = 0x20;          // every digit
inline constexpr int kStern = 0x100;           // '*' by the position rule (else dropped)
inline constexpr int kStrich = 0x200;          // '-' by the position rule (else dropped)
inline constexpr int kSchraegstrich = 0x400;   // '/' by the position rule (else dropped)
}  // namespace kuerzel

// The characters of the text kept by the flags: a blank, '(' or ')' ends
// a word and is dropped; capitals and digits are kept by their flags,
// '*', '-' and '/' are dropped unless their flag is set, and every other
// character (a UTF-8 sequence counts as one) is kept when no word-start
// flag is set or when its position in the word is within one of the set
// ones. No length limit, no change of case.
[[nodiscard]] std::string MakeKuerzel(std::string_view text, int flags);

// The part after the last occurrence of the character; empty when it does
// not occur or only as the first character.
[[nodiscard]] std::string RightOfLast(std::string_view text, char zeichen);

// Use counters of the short names of one run.
class CKurznamenZaehler {
public:
    // The name at its first use, then the name with 1, 2, ... appended
    // (case-sensitive); an empty name stays empty and counts nothing.
    std::string MakeUnique(const std::string& name);
    void RemoveAll() { m_Zaehler.clear(); }

private:
    std::map<std::string, int, std::less<>> m_Zaehler;
};
