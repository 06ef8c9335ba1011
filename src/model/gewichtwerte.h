#pragma once
// CGewichtWerte: the numeric weights of the optimisation goals. The weight
// text of the optimisation settings holds one level digit ('0' to '5') per
// position; position p is goal p / 2, criterion A for an even p and B for an
// odd one. The settings' `ApplyGewichtung` looks the weights up through
// `AusText`; `ComputeGewichtWerte` derives the further weights and limits
// the evaluation reads.

#include <array>
#include <string_view>

struct CGewichtWerte {
    static constexpr int kGewichte = 38;    // goal weights, by position of the text
    static constexpr int kAbgeleitet = 47;  // derived values, by their number

    // The numeric weight of each position of the weight text.
    std::array<int, kGewichte> m_aW{};
    // The derived values; numbers the derivation does not set stay 0.
    std::array<int, kAbgeleitet> m_aAbgeleitet{};

    // Program-wide values of the evaluation.
    int m_nOrtGewicht = 0;        // site weight (goal 7, criterion B)
    int m_nOrtSchritt = 0;        // site step: the site weight / 8
    int m_nGKennGewicht = 0;      // weight of the general mark G (goal 15, criterion A)
    // Free-subject and edge-subject weights (goal 5 B, goal 6 A and B, goal 7 A).
    std::array<int, 4> m_aRandfach{};
    int m_nRandfachSchnitt = 0;   // their average
    int m_nGrossKosten = 0;       // the large cost constant

    // The weight of goal n and criterion c (0 = A, 1 = B).
    [[nodiscard]] int Ziel(int n, int c) const { return m_aW[static_cast<std::size_t>(2 * n + c)]; }

    // Looks the weights up from the level characters of the text (a
    // character other than '0' to '5', or a missing one, counts as level 1),
    // then derives the further values.
    void AusText(std::string_view text);
    // Derives the further values from the goal weights; the weight of goal 3,
    // criterion A, loses that of goal 5, criterion A.
    void ComputeGewichtWerte();

    // The numeric weight of a level at a position.
    [[nodiscard]] static int StufenWert(int position, int stufe);
};
