// The end of an edit on the settings object: every changed list is brought
// up to date, or, after lessons changed outside the lists' change bits, the
// lessons' validity ranges and the views.

#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/planungszustand.h"
#include "model/untliste.h"

void CDaten::UpdateChangedLists()
{
    TheUntListe().UpdateIfChanged(0);
    for (const auto& liste : GetListen()) liste->UpdateIfChanged();
}

void CDaten::AfterLessonChange()
{
    MarkDokumentGeaendert();
    TheUntListe().UpdateDates();
    SetPlanVorbereitung(0);
    UpdateAllViews(kHintUnterricht);
    if (CElListe* gruppen = GetListe('G')) gruppen->m_nFlags &= static_cast<std::uint8_t>(~CElListe::kAenderungGruppen);
}
