#include "planning/untablage.h"

#include <algorithm>

#include "base/ziehinfo.h"
#include "document/hdoc.h"
#include "model/unt.h"
#include "planning/pdlgstp.h"

namespace {

bool AblageHatPlatzierung(const CUnt* unt)
{
    if (unt == nullptr) return false;
    const auto ende = unt->m_aStd.begin() +
                      static_cast<std::ptrdiff_t>(std::min<std::size_t>(unt->m_nStunden, unt->m_aStd.size()));
    return std::any_of(unt->m_aStd.begin(), ende, [](const CUntStd& std) { return std.IstPlatziert(); });
}

}  // namespace

bool CanDropUnt()
{
    const CDragInfo* drag = GetCurrentDrag();
    if (drag == nullptr || drag->GetObjects().empty()) return false;
    if (drag->GetKind() == kZiehenUnterrichte) {
        return AblageHatPlatzierung(static_cast<const CUnt*>(drag->GetObjects().front().first));
    }
    return drag->GetKind() == kZiehenPlatzierungen;
}

int DropUnt(CHDoc* doc)
{
    const CDragInfo* drag = GetCurrentDrag();
    if (drag == nullptr || !CanDropUnt()) return 0;
    if (doc != nullptr && !doc->CanModify(CHDoc::kMitMeldung)) return 0;
    int weg = 0;
    if (drag->GetKind() == kZiehenUnterrichte) {
        for (const auto& [objekt, name] : drag->GetObjects()) {
            // The drag hands out its objects read-only; the lessons are the
            // document's own and may change.
            auto* unt = const_cast<CUnt*>(static_cast<const CUnt*>(objekt));
            for (int n = 0; unt != nullptr && AblageHatPlatzierung(unt) && n < 250; ++n) {
                const auto it = std::find_if(unt->m_aStd.begin(), unt->m_aStd.end(),
                                             [](const CUntStd& std) { return std.IstPlatziert(); });
                if (unt->DeleteStd(it->m_nStunde, 0) == 0) break;
                ++weg;
            }
        }
    }
    if (drag->GetKind() == kZiehenPlatzierungen) {
        // A dragged placement leaves the slots of its block (a minute
        // placement is held by its slot as well).
        for (const auto& [objekt, name] : drag->GetObjects()) {
            const auto* eintrag = static_cast<const CZiehStunde*>(objekt);
            if (eintrag == nullptr || eintrag->pUnt == nullptr) continue;
            for (int i = 0; i < std::max(1, eintrag->nAnzahl); ++i) weg += eintrag->pUnt->DeleteStd(eintrag->nStunde + i, 0);
        }
    }
    if (weg > 0 && doc != nullptr) doc->SetModifiedFlag(true);
    return weg;
}
