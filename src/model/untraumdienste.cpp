#include "model/untraumdienste.h"

#include "base/programm.h"
#include "base/zeigermenge.h"
#include "model/minutenstundenplan.h"
#include "model/raum.h"
#include "model/unt.h"

IUntRaumDienste* SetUntRaumDienste(IUntRaumDienste* dienste)
{
    return TheDienste().Set<IUntRaumDienste>(dienste);
}

void UntRaumEntfernen(CUnt& unt, CRaum* raum)
{
    if (TheDienste().Get<IUntRaumDienste>() != nullptr) {
        TheDienste().Get<IUntRaumDienste>()->UntRaumEntfernen(unt, raum);
        return;
    }
    if (raum == nullptr) return;
    for (CUntRaumZeile& zeile : unt.m_aRaumZeilen) {
        if (zeile.m_pRaum == raum) zeile.m_pRaum = nullptr;
        if (zeile.m_pWunschRaum == raum) zeile.m_pWunschRaum = nullptr;
    }
    const bool minuten = IsMinutenStundenplan();
    for (CUntStd& std : unt.m_aStd) {
        for (CRaum*& eintrag : std.m_apRaeume) {
            if (eintrag != raum) continue;
            eintrag = nullptr;
            if (std.IstPlatziert() && !minuten) unt.ReleaseSlot(*raum, std.m_nStunde);
        }
    }
    if (unt.m_pMinStd != nullptr) {
        for (const auto& std : unt.m_pMinStd->m_apStd) {
            for (CRaum*& eintrag : std->m_apRaeume) {
                if (eintrag == raum) eintrag = nullptr;
            }
        }
    }
    PtrArrayRemove(raum->m_apUnterrichte, &unt);
}

void UntRaumZuordnen(CUnt& unt, CRaum* raum, const CElement* element, int flags)
{
    if (TheDienste().Get<IUntRaumDienste>() != nullptr) {
        TheDienste().Get<IUntRaumDienste>()->UntRaumZuordnen(unt, raum, element, flags);
        return;
    }
    unt.SetRaumFuerElement(raum, element);
}
