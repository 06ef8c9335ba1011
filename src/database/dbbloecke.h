#pragma once
// The five block columns Block1 to Block5 of a lesson's and of a
// curriculum line's recordset: the blocks of its periods, governed together
// by one blank indicator.

#include <cstdint>

struct CDbBloecke {
    static constexpr int kBlockSpalten = 5;

    // Block1 to Block5 by index 0 to 4 (a larger index: Block5).
    std::uint8_t& Block(int i);

    std::uint8_t m_Block1 = 0;
    std::uint8_t m_Block2 = 0;
    std::uint8_t m_Block3 = 0;
    std::uint8_t m_Block4 = 0;
    std::uint8_t m_Block5 = 0;
};
