#include "model/splitunt.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "model/unt.h"
#include "model/untliste.h"

namespace {

// The change mark of a lesson whose periods were split off.
constexpr std::uint8_t kSplitGeaendert = 0x04;

}  // namespace

CUnt* SplitUnt(CUnt& unt, int stunden, const CUnt* vorher, int optionen)
{
    CUntListe& liste = TheUntListe();
    const int position = liste.IndexOf(&unt);
    if (position < 0) return nullptr;
    stunden = std::clamp(stunden, 0, 250);
    liste.m_nKopieWort |= CUntListe::kKopieOhneKurswahlen;
    auto kopie = std::make_unique<CUnt>();
    kopie->CopyFrom(unt);
    if ((optionen & kSplitMitStudenten) == 0) kopie->m_pSchueler.reset();
    kopie->m_pPerioden = nullptr;
    kopie->m_pZeitbereich = nullptr;
    if ((optionen & kSplitStdKopieren) != 0) vorher = &unt;
    if (vorher != nullptr) {
        kopie->CopyStd(*vorher);
        for (CUntStd& std : kopie->m_aStd) std.m_nFlags &= static_cast<std::uint8_t>(~CUntStd::kEingetragen);
    }
    kopie->m_nStunden = static_cast<std::uint8_t>(stunden);
    kopie->m_nNummer = 0;
    CUnt* neu = liste.Insert((optionen & kSplitDavor) != 0 ? position : position + 1, std::move(kopie));
    neu->AssignNr(0);
    if ((optionen & kSplitMitStudenten) != 0 && neu->m_pSchueler != nullptr) neu->DuplicateKurswahlen(unt);
    unt.m_nStunden = static_cast<std::uint8_t>(std::max(0, unt.m_nStunden - stunden));
    for (CUnt* geaendert : {&unt, neu}) {
        if (geaendert != &unt || (optionen & kSplitStdBehalten) == 0) geaendert->ResetStd();
        geaendert->RecountOffen();
    }
    // The copy is new in every respect; the lesson changed its periods.
    neu->m_nZustand4 = static_cast<std::uint8_t>(neu->m_nZustand4 | CUnt::kZ4PlanBits);
    neu->MarkElementsChanged(0);
    unt.m_nZustand4 = static_cast<std::uint8_t>(unt.m_nZustand4 | kSplitGeaendert);
    liste.SetAenderung(CUntListe::kGeaendert);
    return neu;
}
