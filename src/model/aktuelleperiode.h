#pragma once
// AktuellePeriode: the index (from 0) of the timetable period of the school
// year that the user works on, a program-wide value. The period manager sets
// it when the active period changes; entries made without a date (break
// supervisions among them) belong to it. 0 until a period is chosen.

#include <cstdint>

std::uint8_t AktuellePeriode();
void SetAktuellePeriode(std::uint8_t periode);
