#include "model/detail/stpelwalk.h"

#include "model/daten.h"
#include "model/elperioden.h"
#include "model/stpel.h"

void FuerAlleStpEl(const std::function<void(CStpEl&)>& aktion)
{
    const auto anwenden = [&aktion](CElement* element) {
        if (auto* stpEl = dynamic_cast<CStpEl*>(element)) aktion(*stpEl);
    };
    for (const char art : {'K', 'L', 'R', 'T'}) {
        if (CElListe* liste = TheDaten().GetListe(art)) {
            for (const auto& element : liste->Elemente()) anwenden(element.get());
        }
        if (CElPeriodenGruppen* gruppen = PeriodenGruppen(art)) {
            for (const auto& gruppe : *gruppen) {
                for (const auto& kopie : gruppe->m_apKopien) anwenden(kopie.get());
            }
        }
    }
}
