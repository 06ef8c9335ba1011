#include "courses/ui/kursfilter.h"

#include <cstdint>

#include "grid/ui/elementcombos.h"
#include "model/kla.h"

void CKursFilter::KlassenFuellen(int jahrgang) const
{
    pKlasse->KindVergessen();
    pKlasse->SetJahrgangFilter(static_cast<std::uint8_t>(jahrgang));
    pKlasse->Fill('K', CElementFilterCombo::kNurKursKlassen | CElementFilterCombo::kNurJahrgang, klassenId);
}

void CKursFilter::Fuellen(int jahrgang, CKla* klasse) const
{
    pJahrgang->KindVergessen();
    pJahrgang->Fill('=', CElementFilterCombo::kNurKursKlassen, jahrgangId);
    pJahrgang->SelectNumber(jahrgang);
    KlassenFuellen(jahrgang);
    pKlasse->SelectElement(klasse);
}

bool CKursFilter::JahrgangGewaehlt(int& jahrgang, CKla*& klasse) const
{
    const int neu = pJahrgang->GetSelectedNumber();
    if (neu == jahrgang) return false;
    jahrgang = neu;
    KlassenFuellen(neu);
    pKlasse->SelectElement(nullptr);
    klasse = dynamic_cast<CKla*>(pKlasse->GetSelectedElement());
    return true;
}

bool CKursFilter::KlasseGewaehlt(CKla*& klasse) const
{
    auto* neu = dynamic_cast<CKla*>(pKlasse->GetSelectedElement());
    if (neu == klasse) return false;
    klasse = neu;
    return true;
}
