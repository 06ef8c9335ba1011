#include "model/fensterdienste.h"

#include <utility>

namespace {
IFensterDienste* g_pFensterDienste = nullptr;
}

IFensterDienste* SetFensterDienste(IFensterDienste* dienste) { return std::exchange(g_pFensterDienste, dienste); }

IFensterDienste* GetFensterDienste() { return g_pFensterDienste; }
