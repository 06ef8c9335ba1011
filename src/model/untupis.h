#pragma once
// CUntUpis: a lesson's UPIS codes (the decree number and five code letters
// of the lesson statistics page), owned by the lesson and copied and
// compared with it.

#include <array>
#include <cstdint>
#include <string>

class CUntUpis {
public:
    // Empty decree number, codes blank, reserved bytes 0.
    CUntUpis() = default;

    // Resets this record, then takes the eight code bytes and the decree number.
    void CopyFrom(const CUntUpis& source);
    // Equal eight code bytes and equal decree number.
    [[nodiscard]] bool IsEqual(const CUntUpis& other) const;
    // Back to the new state.
    void Destroy() { *this = CUntUpis(); }
    // Stores a code; a character below blank becomes a blank.
    static void SetCode(char& code, char zeichen) { code = static_cast<unsigned char>(zeichen) < ' ' ? ' ' : zeichen; }

    std::string m_strErlass;  // "Erlasszahl"
    // The eight code bytes: reserved, A, F, K, P, T, two reserved.
    std::uint8_t m_nReserve1 = 0;
    char m_cA = ' ';  // "$A (Gesichert)"
    char m_cF = ' ';  // "$F Lebende Fremdspr. (1-3)"
    char m_cK = ' ';  // "$K (Fachkennz. 1)"
    char m_cP = ' ';  // "$P (Nacht/Sonntag..)"
    char m_cT = ' ';  // "$T (Fachkennz.2)"
    std::array<std::uint8_t, 2> m_aReserve2{};
};

// Both absent, or both there and equal.
bool IsEqualUpis(const CUntUpis* a, const CUntUpis* b);
