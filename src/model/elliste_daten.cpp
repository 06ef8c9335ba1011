// The element-list services of the settings object and of the rebuild after
// reading.

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "base/periodenzahl.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/lesezustand.h"
#include "model/stpel.h"
#include "model/student.h"
#include "model/untliste.h"
#include "model/wal.h"

namespace {

// The lessons by number and the reader's renumbering, looked up once for
// every choice of every student: as FindByNr (the first lesson not deleted
// with the number) and the first match of the old numbers, without
// searching the whole list for each.
class CUntNummern {
public:
    CUntNummern(const CLeseZustand& zustand, const CUntListe& unterrichte) : m_Zustand(zustand)
    {
        for (const auto& unt : unterrichte.Unterrichte()) {
            if (!unt->IsGeloescht()) m_Unterrichte.try_emplace(unt->m_nNummer, unt.get());
        }
        if (!zustand.m_bUmnummerieren) return;
        const std::size_t neue = zustand.m_aNeueNummern.size();
        for (std::size_t i = 0; i < zustand.m_aAlteNummern.size(); ++i) {
            m_Neu.try_emplace(zustand.m_aAlteNummern[i], i < neue ? zustand.m_aNeueNummern[i] : zustand.m_aAlteNummern[i]);
        }
    }

    // The new number of an old lesson number while the reader renumbers,
    // else the number itself.
    [[nodiscard]] std::int32_t NeueNummer(std::int32_t nummer) const
    {
        if (!m_Zustand.m_bUmnummerieren) return nummer;
        const auto it = m_Neu.find(nummer);
        return it != m_Neu.end() ? it->second : nummer;
    }
    [[nodiscard]] CUnt* Unterricht(std::int32_t nummer) const
    {
        const auto it = nummer != 0 ? m_Unterrichte.find(nummer) : m_Unterrichte.end();
        return it != m_Unterrichte.end() ? it->second : nullptr;
    }
    void LinkeEintrag(CWalEintrag& eintrag, bool umnummerieren) const
    {
        if (umnummerieren) eintrag.m_nUntNummer = NeueNummer(eintrag.m_nUntNummer);
        eintrag.m_pKurs = Unterricht(eintrag.m_nUntNummer);
    }

private:
    const CLeseZustand& m_Zustand;
    std::unordered_map<std::int32_t, CUnt*> m_Unterrichte;
    std::unordered_map<std::int32_t, std::int32_t> m_Neu;
};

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
    const CUntNummern unterrichte(zustand, TheUntListe());
    for (const auto& element : m_apElemente) {
        const auto* student = dynamic_cast<const CStudent*>(element.get());
        if (student == nullptr || (nur && !nur(*student))) continue;
        for (const auto& wal : student->m_apWahlen) {
            wal->m_nUntNummer = unterrichte.NeueNummer(wal->m_nUntNummer);
            wal->m_pKurs = unterrichte.Unterricht(wal->m_nUntNummer);
            for (CWalEintrag& eintrag : wal->m_aEintraege) unterrichte.LinkeEintrag(eintrag, true);
            for (CWalEintrag& eintrag : wal->m_aUnterEintraege) unterrichte.LinkeEintrag(eintrag, false);
        }
    }
}
