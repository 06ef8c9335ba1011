#pragma once
// Whether a lesson is switched inactive (its state word 2).

#include "model/unt.h"

inline bool IstUntInaktiv(const CUnt& unt) { return (unt.m_nZustand2 & CUnt::kZ2Inaktiv) != 0; }
