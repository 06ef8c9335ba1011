#pragma once
// CAbsenzGrund: an absence reason of substitution planning (kind letter 'W').
// Its short name is a code (in Austria three digits), its long name the
// description and its attribute letter the absence letter under which the
// calendar counts absent hours. Four flag letters steer counting and listing.

#include <cstdint>
#include <string_view>

#include "model/element.h"

class CAbsenzGrund : public CElement {
public:
    // Flags G and Z, as every new reason has them.
    CAbsenzGrund();
    // Zeroes the own fields, then kind 'W' and flags G and Z.
    void Reset() override;
    // The element's letters, then A, G, F, Z for the set flags.
    void WriteFlagLetters(std::string& text) const override;
    // The element's letters, then each flag exactly when its letter is there.
    void ReadFlagLetters(std::string_view text) override;

    // m_nGrundFlags bits (the letters and their mask fields).
    // G (12462): read by the substitution counting.
    static constexpr std::uint8_t kG = 0x01;
    // Z (12407): counted; a lesson-free calendar day with this reason is a
    // counted free day of the substitution planning.
    static constexpr std::uint8_t kZ = 0x02;
    // F (13103): read by the substitution counting.
    static constexpr std::uint8_t kF = 0x04;
    // A (13182): the absences of this reason are left out of the absence
    // header of the printed day lists.
    static constexpr std::uint8_t kA = 0x08;
    static constexpr std::uint8_t kZaehlFreiTag = kZ;
    static constexpr std::uint8_t kStandardFlags = kG | kZ;
    std::uint8_t m_nGrundFlags = kStandardFlags;

    // The sick-leave group: the short names "001", "013", "028", "029".
    [[nodiscard]] static bool IstKrankGrund(const CAbsenzGrund* grund);
    // Appends one reason of the Austrian list to the list of kind 'W': short
    // name the number in three digits, the long name, the attribute letter,
    // the flags, and the element number of its place in the list.
    static CAbsenzGrund& AddAtGrund(int nummer, std::string_view langname, char merkmal, std::uint8_t flags);
};

// Replaces every absence reason by the official Austrian list (27 reasons
// numbered 1 to 27).
void CreateAtAbsenzGruende();
