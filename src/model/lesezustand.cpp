#include "model/lesezustand.h"

#include "model/beschreibung.h"
#include "model/fa.h"
#include "model/ferien.h"
#include "model/gang.h"
#include "model/gru.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/student.h"
#include "model/sttafel.h"

namespace {

template <class T>
void Loesen(T*& zeiger, const CElement* element)
{
    if (zeiger != nullptr && static_cast<const CElement*>(zeiger) == element) zeiger = nullptr;
}

}  // namespace

void CLeseZustand::Vergessen(const CElement* element)
{
    if (element == nullptr) return;
    Loesen(m_pElement, element);
    Loesen(m_pStpEl, element);
    Loesen(m_pKlaLe, element);
    Loesen(m_pKla, element);
    Loesen(m_pLe, element);
    Loesen(m_pRaum, element);
    Loesen(m_pStudent, element);
    Loesen(m_pFa, element);
    Loesen(m_pGang, element);
    Loesen(m_pGru, element);
    Loesen(m_pStTafel, element);
    Loesen(m_pBeschreibung, element);
    Loesen(m_pFerien, element);
    for (CLe*& vorLe : m_UntSerie.m_apVorLe) Loesen(vorLe, element);
}
