#pragma once
// CKoppZeile: one coupling line of a lesson: its teacher, its subject, its
// classes and its room row, each as a position (from 1) in the lesson's
// arrays. So far it holds the room row; the other fields follow with the
// lessons.

#include <cstdint>
#include <vector>

struct CKoppZeile {
    std::vector<std::uint8_t> m_aKlaIndex;  // classes of the lesson, each from 1
    std::uint8_t m_nLeIndex = 0;    // teacher of the lesson from 1; 0 = none
    std::uint8_t m_nFaIndex = 0;    // subject of the lesson from 1; 0 = none
    std::uint8_t m_nRaumIndex = 0;  // room row of the lesson from 1; 0 = none
};
