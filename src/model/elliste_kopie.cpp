// Copying an element under a free name: the first free name of a prefix
// and a number, and the copy standing where the source stood.

#include <string>
#include <vector>

#include "base/meldung.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "model/stpel.h"
#include "base/periodenzahl.h"

namespace {

// "Auch in Folgeperioden einfügen ?"
constexpr int kFolgeperiodenEinfuegen = 61432;

}  // namespace

std::string CElListe::GetFreeName(std::string_view prefix)
{
    for (int n = 1;; ++n) {
        std::string name = std::string(prefix) + std::to_string(n);
        if (FindByName(name, 0) == nullptr) return name;
    }
}

CElement* CElListe::CopyElement(std::string_view prefix, const CElement* quelle, int optionen, int periodenModus)
{
    if (quelle == nullptr || quelle->m_cArt != m_cArt) return nullptr;
    const std::string name = GetFreeName(prefix);
    // Created in front of the source: the source and the elements after it
    // move down by one.
    CElement* neu = GetOrCreate(name, optionen, quelle);
    if (neu == nullptr) return nullptr;
    neu->CopyFrom(*quelle, 0);
    neu->m_strName = name;
    neu->m_cArt = m_cArt;
    neu->m_nNummer = 0;
    // Gap: no rule names the Austrian teacher text a copy empties, so none is.
    if (GetPeriodenZahl() <= 1 || std::string_view("KLR").find(m_cArt) == std::string_view::npos) return neu;
    const bool anwenden =
        periodenModus == 1 || (periodenModus == 4 && ShowMeldungKurz(kFolgeperiodenEinfuegen, MB_YESNO) == IDYES);
    if (!anwenden) return neu;
    auto* stpEl = dynamic_cast<CStpEl*>(neu);
    const CPeriode* aktiv = ThePeriodenVerw().m_pAktivePeriode;
    if (stpEl == nullptr) return neu;
    if (aktiv == nullptr) {
        // Without an active period the copy is valid in every period.
        stpEl->MarkPeriodChanged();
        return neu;
    }
    std::vector<CPeriode*> toechter;
    aktiv->GetTochterPerioden(toechter);
    for (const CPeriode* periode : toechter) {
        if (periode != nullptr) stpEl->MakePeriodEl(ThePeriodenVerw().IndexOf(periode));
    }
    return neu;
}
