// The program's current validity range and the model's hooks that the
// ranges call.

#include "base/programm.h"
#include "base/schuljahrbasis.h"
#include "base/teilespeicher.h"
#include "base/zeitbereich.h"

namespace {
struct CZeitbereichGewechseltHaken {
    using Typ = ZeitbereichGewechseltFn;
};
struct CPeriodenSpanneHaken {
    using Typ = AktuellePeriodenSpanneFn;
};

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
    return TheDienste().SetFn<CZeitbereichGewechseltHaken>(fn);
}

AktuellePeriodenSpanneFn SetAktuellePeriodenSpanneFn(AktuellePeriodenSpanneFn fn)
{
    return TheDienste().SetFn<CPeriodenSpanneHaken>(fn);
}

std::optional<CPeriodenSpanne> AktuellePeriodenSpanne()
{
    const auto haken = TheDienste().GetFn<CPeriodenSpanneHaken>();
    return haken != nullptr ? haken() : std::nullopt;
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
    if (const auto haken = TheDienste().GetFn<CZeitbereichGewechseltHaken>()) haken();
}
