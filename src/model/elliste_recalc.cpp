// The element lists' part of the recalculation and of the change
// propagation at the end of an edit.

#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/planungszustand.h"
#include "model/untliste.h"

void CElListe::UpdateIfChanged()
{
    if ((m_nFlags & (kAenderungAnsicht | kAenderungWerte)) != 0) {
        MarkDokumentGeaendert();
        if ((m_nFlags & kAenderungWerte) != 0) {
            TheUntListe().Recalc();
            KursDatenAktualisieren();
            SetPlanVorbereitung(0);
        } else {
            SetPlanVorbereitung(0);
            TheDaten().UpdateAllViews(CDaten::kHintUnterricht);
        }
    }
    m_nFlags &= static_cast<std::uint8_t>(~kAenderungVerarbeitet);
}

void CElListe::ResetForRecalc()
{
    for (const auto& element : m_apElemente) element->ClearMarks();
    m_nFlags &= static_cast<std::uint8_t>(~kAenderungVerarbeitet);
}
