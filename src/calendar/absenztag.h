#pragma once
// CAbsenzTag: one day of one absence. The absence makes and owns it; the
// calendar day lists it. It collects the substitutions of the absence on
// that day and the absence's first and last period on it.

#include <cstdint>
#include <vector>

class CAbsenz;
class CKalTag;
class CVertretung;

struct CAbsenzTag {
    // m_nFlags bit: the entry was removed.
    static constexpr std::uint8_t kEntfernt = 0x02;

    std::vector<CVertretung*> m_Vertretungen;  // not owned
    std::uint8_t m_nFlags = 0;
    std::uint8_t m_nErsteStunde = 1;
    std::uint8_t m_nLetzteStunde = 1;
    CKalTag* m_pTag = nullptr;
    CAbsenz* m_pAbsenz = nullptr;
};
