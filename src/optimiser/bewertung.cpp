#include "optimiser/bewertung.h"

#include <utility>

#include "optimiser/optkontext.h"

namespace {

// The evaluation registered in a run or a window's evaluation.
struct CBewertungsAnmeldung {
    IBewertung* m_pBewertung = nullptr;
};

}  // namespace

CBewertungsZustand& TheBewertungsZustand() { return TheOptKontext().Teil<CBewertungsZustand>(); }

IBewertung* SetBewertung(IBewertung* bewertung)
{
    return std::exchange(TheOptKontext().Teil<CBewertungsAnmeldung>().m_pBewertung, bewertung);
}

IBewertung* GetBewertung()
{
    // Asking must not make the record: an evaluation that goes with its
    // context asks while the context's parts go.
    const CBewertungsAnmeldung* anmeldung = TheOptKontext().FindeTeil<CBewertungsAnmeldung>();
    return anmeldung != nullptr ? anmeldung->m_pBewertung : nullptr;
}
