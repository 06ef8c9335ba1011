#include "model/refreshklaunt.h"

#include "model/daten.h"
#include "model/elliste.h"
#include "model/untliste.h"

void RefreshKlaUnt()
{
    CDaten& daten = TheDaten();
    if (CElListe* klassen = daten.GetListe('K')) {
        klassen->m_nFlags |= CElListe::kAenderungAnsicht | CElListe::kAenderungWerte;
        klassen->UpdateIfChanged();
    }
    CUntListe& unterrichte = TheUntListe();
    unterrichte.SetAenderung(CUntListe::kGeaendert2 | CUntListe::kWerteNeu);
    unterrichte.UpdateIfChanged(0);
    daten.UpdateAllViews(CDaten::kHintUndo);
}
