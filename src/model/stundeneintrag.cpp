#include "model/stundeneintrag.h"

#include "base/zeigermenge.h"

namespace {

bool GleicherEintrag(const CStundenEintrag& a, const CStundenEintrag& b)
{
    return a.nStunde == b.nStunde && a.pFach == b.pFach && a.pRaum == b.pRaum &&
           PtrArraySameSet(a.apKlassen, b.apKlassen, 0);
}

}  // namespace

const CStundenEintrag* FindGleichenEintrag(std::span<const CStundenEintrag> liste, const CStundenEintrag& eintrag)
{
    for (const CStundenEintrag& e : liste)
        if (GleicherEintrag(e, eintrag)) return &e;
    return nullptr;
}

const CStundenEintrag* FindGleichenEintrag(const CPtrArrayEx<CStundenEintrag>& liste, const CStundenEintrag& eintrag)
{
    for (const auto& e : liste)
        if (e != nullptr && GleicherEintrag(*e, eintrag)) return e.get();
    return nullptr;
}
