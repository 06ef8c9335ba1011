// A check-box field of a form or page toggled and stored like a cell edit.

#include "model/element.h"
#include "model/feld.h"
#include "views/mask0.h"
#include "views/maske.h"

int CFeld::ToggleCheck(CElement* element)
{
    if (element == nullptr) return 0;
    CMaske* maske = m_pOwner != nullptr ? m_pOwner->GetMaske() : nullptr;
    // The field starts from the element's stored state, not from whatever
    // row the mask filled last.
    if (maske != nullptr) maske->LoadFeldWerte(element, 0);
    const bool gesetzt = m_strAlt.starts_with('x');
    m_strNeu = gesetzt ? " " : "x";
    if (StoreEdit(element) == 0) {
        if (maske != nullptr) maske->LoadFeldWerte(element, 0);
        return 0;
    }
    if (maske != nullptr && maske->m_pAktElement == element) maske->WriteZeile();
    return 1;
}
