#pragma once
// CAbsenzGrund: an absence reason of substitution planning (kind letter 'W').
// Its own fields follow; the reason flags are edited in its mask.

#include <cstdint>

#include "model/element.h"

class CAbsenzGrund : public CElement {
public:
    CAbsenzGrund();

    // The own fields' defaults and the kind letter.
    void Reset() override;

    // m_nGrundFlags bits, by their mask fields.
    static constexpr std::uint8_t kFlag1 = 0x01;  // 12462
    static constexpr std::uint8_t kFlag2 = 0x02;  // 12407
    static constexpr std::uint8_t kFlag4 = 0x04;  // 13103
    static constexpr std::uint8_t kFlag8 = 0x08;  // 13182
    // Letter Z: a lesson-free calendar day with this reason is a counted
    // free day of the substitution planning.
    static constexpr std::uint8_t kZaehlFreiTag = kFlag2;
    std::uint8_t m_nGrundFlags = 0;

    // The sick-leave group: the short names "001", "013", "028", "029".
    [[nodiscard]] static bool IstKrankGrund(const CAbsenzGrund* grund);
};
