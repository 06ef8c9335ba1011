#pragma once
// CUntFolg: a lesson group or sequence (a course band among them), kept in
// the settings object's sequence list. The fields beyond these follow with
// the lesson sequences.

#include <cstdint>
#include <string>
#include <vector>

#include "model/element0.h"

class CUnt;

class CUntFolg : public CElement0 {
public:
    static constexpr char kKursband = '2';
    static constexpr std::uint8_t kFixiert = 0x02;  // flag byte 1

    char m_cArt = 0;
    std::uint8_t m_nFlags1 = 0;
    bool m_bGeloescht = false;
    std::vector<CUnt*> m_apUnterrichte;
    std::vector<std::uint16_t> m_aStunden;  // time slots
};
