#pragma once
// A class timetable format for the print tests: named "Kla1", over the
// school year 2024/25 of SchuljahrSchulTest, cells large enough for the
// subject field it shows.

#include <memory>

#include "support/testenv.h"
#include "timetable/stp.h"
#include "timetable/stpfeld.h"

inline void StpDruckFormat(CStp& stp)
{
    stp.m_strName = "Kla1";
    stp.m_nVonTag = testenv::Datum(20240902).GetTag();
    stp.m_nBisTag = testenv::Datum(20250630).GetTag();
    stp.m_nSpaltenBreite = 150;
    stp.m_nZeilenHoehe = 80;
    stp.m_nZeilenKopfBreite = 60;
    stp.m_nKopfHoehe = 60;
    stp.AddStundenfeld('K', std::make_unique<CStpFeld>('F'), 0);
}
