#include "substitution/paplan.h"

#include "model/daten.h"
#include "model/elliste.h"
#include "model/gang.h"
#include "model/schule.h"

CPaPlan& ThePaPlan() { return TheSchule().Teil<CPaPlan>(); }

int GetPaAnzahl(const CPaPlan& /*plan*/, const CElement& lehrer, int /*art*/, int /*option*/)
{
    const CElListe* gaenge = TheDaten().GetListe('H');
    if (gaenge == nullptr) return 0;
    int anzahl = 0;
    for (const auto& el : gaenge->Elemente()) {
        auto* gang = dynamic_cast<CGang*>(el.get());
        if (gang == nullptr || gang->IsGeloescht()) continue;
        gang->StartAufsicht(0, 0, &lehrer, CGang::kAllePerioden);
        while (gang->NaeAufsicht() != nullptr) ++anzahl;
    }
    return anzahl;
}
