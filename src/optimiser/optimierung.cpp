#include "optimiser/optimierung.h"

#include "model/optsteuerung.h"

COptimierung& TheOptimierung()
{
    static COptimierung optimierung;
    return optimierung;
}

std::uint8_t COptimierung::GetPlanung() { return TheOptSteuerung().m_nLaufZustand; }

void COptimierung::SetPlanung(std::uint8_t zustand) { TheOptSteuerung().m_nLaufZustand = zustand; }
