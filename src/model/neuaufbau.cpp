#include "model/neuaufbau.h"

#include "model/daten.h"
#include "model/lesezustand.h"
#include "model/minutendienste.h"
#include "model/minutenstundenplan.h"
#include "model/schuljahr.h"
#include "model/unt.h"
#include "model/untliste.h"

void RebuildAfterRead()
{
    CDaten& daten = TheDaten();
    CUntListe& unterrichte = TheUntListe();
    CLeseZustand& zustand = TheLeseZustand();

    if (unterrichte.GetCount() == 0) daten.ResolveAllRefs();
    if (zustand.m_pUnt != nullptr && !unterrichte.HatAenderung(CUntListe::kStdVorbereitet)) {
        zustand.m_pUnt->ClearStunden();
    }
    unterrichte.SetAenderung(CUntListe::kGelesen);
    const std::vector<CUnt*> bereicheGebaut = unterrichte.UpdateDates();

    CSchuljahr& schuljahr = TheSchuljahr();
    if (!schuljahr.m_apZeitbereiche.empty()) schuljahr.m_pAktuellerBereich = schuljahr.m_apZeitbereiche.front().get();
    schuljahr.UpdateZeitraeume();

    daten.DeletePlanRecords();
    unterrichte.ResetPlanMarks(bereicheGebaut);
    // A lesson without placement records was never prepared while it was
    // read: its open periods follow from its weekly periods and placements.
    for (const auto& unt : unterrichte.Unterrichte()) {
        if (unt != nullptr) unt->RecountOffen();
    }
    if (IsMinutenStundenplan()) {
        if (IMinutenDienste* dienste = GetMinutenDienste()) dienste->InitMinutStp();
    }
    zustand.m_pUnt = nullptr;
}
