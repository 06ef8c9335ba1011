#include "model/hohlstunden.h"

#include "model/daten.h"
#include "model/elliste.h"
#include "model/le.h"
#include "model/stpel.h"
#include "model/zeitraster.h"

int Hohlstunden(const CStpEl& element, const CZeitraster& raster)
{
    int luecken = 0;
    for (int tag = 1; tag <= raster.GetTage(); ++tag) {
        int frei = 0;
        bool begonnen = false;
        for (int periode = 1; periode <= raster.m_nStundenProTag; ++periode) {
            const CStpElSlot* slot = element.m_aSlots.GetSlot(raster.GetStundenNr(tag, periode));
            if (slot != nullptr && slot->m_pUnt != nullptr) {
                if (begonnen) luecken += frei;
                begonnen = true;
                frei = 0;
            } else if (begonnen) {
                ++frei;
            }
        }
    }
    return luecken;
}

int LehrerHohlstunden()
{
    const CElListe* lehrer = TheDaten().GetListe('L');
    if (lehrer == nullptr) return 0;
    const CZeitraster& raster = TheZeitraster();
    int summe = 0;
    for (const auto& element : lehrer->Elemente()) {
        if (element == nullptr || element->m_cArt != 'L') continue;
        const auto& le = static_cast<const CLe&>(*element);
        if (IsLePlatzhalter(&le)) continue;
        summe += Hohlstunden(le, raster);
    }
    return summe;
}
