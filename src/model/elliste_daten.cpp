// The element-list services of the settings object and of the rebuild after
// reading.

#include <algorithm>

#include "base/periodenzahl.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/lesezustand.h"
#include "model/stpel.h"
#include "model/student.h"
#include "model/untliste.h"
#include "model/wal.h"

namespace {

// The new number of an old lesson number while the reader renumbers (the
// first match), else the number itself.
std::int32_t NeueNummer(const CLeseZustand& zustand, std::int32_t nummer)
{
    if (!zustand.m_bUmnummerieren) return nummer;
    const auto& alte = zustand.m_aAlteNummern;
    const auto it = std::find(alte.begin(), alte.end(), nummer);
    if (it == alte.end()) return nummer;
    const auto index = static_cast<std::size_t>(it - alte.begin());
    return index < zustand.m_aNeueNummern.size() ? zustand.m_aNeueNummern[index] : nummer;
}

void LinkeEintrag(CWalEintrag& eintrag, const CLeseZustand& zustand, CUntListe& unterrichte, bool umnummerieren)
{
    if (umnummerieren) eintrag.m_nUntNummer = NeueNummer(zustand, eintrag.m_nUntNummer);
    eintrag.m_pKurs = unterrichte.FindByNr(eintrag.m_nUntNummer, 0);
}

}  // namespace

void CElListe::BerechneStunden()
{
    for (const auto& element : m_apElemente) {
        if (auto* stpEl = dynamic_cast<CStpEl*>(element.get())) stpEl->BerechneStunden();
    }
}

void CElListe::EntferneMerkmaleQ6()
{
    if (m_cArt != 'L' || TheDaten().GetSchulart() != 1) return;
    for (const auto& element : m_apElemente) {
        std::erase_if(element->m_aMerkmale, [](std::uint8_t c) { return c == 'Q' || c == '6'; });
    }
}

void CElListe::ResolveLessons(const std::function<bool(const CStudent&)>& nur)
{
    const CLeseZustand& zustand = TheLeseZustand();
    if (GetPeriodenZahl() > 1 && !zustand.m_bUmnummerieren) return;
    CUntListe& unterrichte = TheUntListe();
    for (const auto& element : m_apElemente) {
        const auto* student = dynamic_cast<const CStudent*>(element.get());
        if (student == nullptr || (nur && !nur(*student))) continue;
        for (const auto& wal : student->m_apWahlen) {
            wal->m_nUntNummer = NeueNummer(zustand, wal->m_nUntNummer);
            wal->m_pKurs = unterrichte.FindByNr(wal->m_nUntNummer, 0);
            for (CWalEintrag& eintrag : wal->m_aEintraege) LinkeEintrag(eintrag, zustand, unterrichte, true);
            for (CWalEintrag& eintrag : wal->m_aUnterEintraege) LinkeEintrag(eintrag, zustand, unterrichte, false);
        }
    }
}
