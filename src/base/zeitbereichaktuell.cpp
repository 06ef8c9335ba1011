// The program's current validity range and the model's hooks that the
// ranges call.

#include <utility>

#include "base/schuljahrbasis.h"
#include "base/teilespeicher.h"
#include "base/zeitbereich.h"

namespace {

ZeitbereichGewechseltFn g_pGewechselt = nullptr;
AktuellePeriodenSpanneFn g_pPeriodenSpanne = nullptr;

// From, to and week types of the current school's current range when it was
// made current.
struct CGemerkterBereich {
    int von = 0;
    int bis = 0;
    std::uint16_t wochentypen = 0;
};

}  // namespace

ZeitbereichGewechseltFn SetZeitbereichGewechseltFn(ZeitbereichGewechseltFn fn)
{
    return std::exchange(g_pGewechselt, fn);
}

AktuellePeriodenSpanneFn SetAktuellePeriodenSpanneFn(AktuellePeriodenSpanneFn fn)
{
    return std::exchange(g_pPeriodenSpanne, fn);
}

std::optional<CPeriodenSpanne> AktuellePeriodenSpanne()
{
    return g_pPeriodenSpanne != nullptr ? g_pPeriodenSpanne() : std::nullopt;
}

void CZeitbereich::MakeCurrent(int flags)
{
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    CGemerkterBereich& gemerkt = SchulTeile().Teil<CGemerkterBereich>();
    if ((flags & 1) == 0 && sj.m_pAktuellerBereich == this && gemerkt.von == m_Von.GetTag() &&
        gemerkt.bis == m_Bis.GetTag() && gemerkt.wochentypen == m_nWochentypen) {
        return;
    }
    gemerkt = {m_Von.GetTag(), m_Bis.GetTag(), m_nWochentypen};
    Recount();
    sj.m_pAktuellerBereich = this;
    sj.UpdateZeitraeume();
    if (g_pGewechselt != nullptr) g_pGewechselt();
}
