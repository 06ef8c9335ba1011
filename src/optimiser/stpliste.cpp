#include "optimiser/stpliste.h"

#include "model/daten.h"
#include "model/elliste.h"
#include "model/klale.h"
#include "model/stpel.h"
#include "optimiser/elstunde.h"
#include "optimiser/freiezeit.h"
#include "optimiser/mittagslast.h"
#include "optimiser/optimierung.h"
#include "optimiser/stprechner.h"

int RecalcStpLists(int flags)
{
    int ergebnis = 0;
    bool erste = true;
    for (const char art : {'K', 'L', 'T'}) {
        CElListe* liste = TheDaten().GetListe(art);
        if (liste == nullptr) continue;
        ergebnis = RecalcStp(*liste, erste ? flags : flags & ~kStpLast);
        erste = false;
    }
    return ergebnis;
}

int RecalcStp(CElListe& liste, int flags)
{
    COptimierung& opt = TheOptimierung();
    if (opt.m_bRecalcAus || liste.GetSize() == 0) return 0;
    CStpRechner& rechner = TheStpRechner();
    for (const auto& element : liste.Elemente()) {
        if (element == nullptr) continue;
        const char art = element->m_cArt;
        if (art != 'K' && art != 'L' && art != 'T') continue;
        auto& stpEl = static_cast<CStpEl&>(*element);
        CStpElPlanung& plan = stpEl.m_Planung;
        if ((plan.m_nMarke & CStpElPlanung::kNeuBerechnen) != 0 || (flags & kStpAlle) != 0) {
            rechner.RecalcElement(stpEl, flags);
            // The free-time requests follow the new day structure.
            if (art != 'T') TheFreieZeit().RefreshFreieZeit(static_cast<CKlaLe&>(stpEl));
        }
        plan.m_nMarke &= static_cast<std::uint8_t>(~CStpElPlanung::kNeuBerechnen);
    }
    if ((flags & kStpLast) != 0) {
        if (liste.m_cArt == 'K') MittagsLast(liste, 1);
        opt.m_nRecalc &= ~1U;
    }
    return 1;
}

int CountGapSlots(CStpEl* element, std::vector<int>* stunden)
{
    if (stunden != nullptr) stunden->clear();
    if (element == nullptr) return 0;
    TheStpRechner().RecalcElement(*element, kStpAlle);
    int anzahl = 0;
    constexpr std::uint32_t kLuecke = elstunde::kFrei | elstunde::kInnen;
    for (std::size_t s = 1; s < element->m_aSlots.size(); ++s) {
        if ((element->m_aSlots[s].m_nZustand & kLuecke) != kLuecke) continue;
        ++anzahl;
        if (stunden != nullptr) stunden->push_back(static_cast<int>(s));
    }
    return anzahl;
}
