#include "optimiser/bewertung.h"

#include <utility>

namespace {

IBewertung* g_pBewertung = nullptr;

}  // namespace

CBewertungsZustand& TheBewertungsZustand()
{
    static CBewertungsZustand zustand;
    return zustand;
}

IBewertung* SetBewertung(IBewertung* bewertung) { return std::exchange(g_pBewertung, bewertung); }

IBewertung* GetBewertung() { return g_pBewertung; }
