#pragma once
// CUntPerioden: the copies of one lesson for the periods of the school year,
// shared by all copies and carrying the database number they share.
// Timetable elements keep pointers to these tables.

#include <cstdint>
#include <vector>

class CUnt;

struct CUntPerioden {
    std::vector<CUnt*> m_apKopien;  // the copy of each period; null = none
    std::int32_t m_nNummer = 0;     // database number of all copies
};
