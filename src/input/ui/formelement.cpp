#include "input/ui/formelement.h"

#include "grid/gridkern.h"
#include "views/maske.h"
#include "views/ui/elementedit.h"
#include "views/ui/feldedit.h"

CElement* FormElementZeigen(CMaske& maske, CElementEdit& kurzname, std::initializer_list<CFeldEdit*> edits)
{
    CElement* element = maske.m_pAktElement;
    if (element == nullptr) return nullptr;
    maske.LoadFeldWerte(element, 0);
    // A name being typed stays; the edit follows the typed name itself.
    if (!(kurzname.hasFocus() && kurzname.isModified())) {
        kurzname.SetElement(element);
        kurzname.ShowValue(0);
    }
    for (CFeldEdit* edit : edits) {
        if (edit != nullptr && !(edit->hasFocus() && edit->isModified())) edit->ShowValue();
    }
    return element;
}

void FormZeileFolgen(CMaske& maske)
{
    CGridKern* gitter = maske.GetGrid();
    if (gitter == nullptr || maske.m_pAktElement == nullptr) return;
    const int zeile = maske.FindZeile(maske.m_pAktElement);
    if (zeile > 0 && zeile != gitter->GetRow()) gitter->SetRow(zeile);
}
