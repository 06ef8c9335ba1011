#include "timetable/zellunterrichte.h"

#include <algorithm>
#include <utility>

#include "model/element.h"
#include "model/unt.h"
#include "model/untelemente.h"
#include "model/vertretungsdienste.h"
#include "model/zeitraster.h"
#include "substitution/vertretung.h"
#include "substitution/vtrzustand.h"
#include "timetable/stpzelle.h"

namespace {

// A stand-by lesson goes last in its cell.
bool ZellUntZuletzt(const CUnt* unt) { return unt != nullptr && (unt->m_nZustand2 & CUnt::kZ2Bereitschaft) != 0; }

}  // namespace

CZellUnterrichte::CZellUnterrichte() = default;
CZellUnterrichte::~CZellUnterrichte() = default;

void CZellUnterrichte::Clear() { m_apEintraege.clear(); }

void CZellUnterrichte::FillForCell(CElement* element, CStpZelle& zelle, const std::vector<CKla*>& weitere,
                                   int optionen)
{
    if (zelle.m_nPeriode < 1 || zelle.m_nPeriode > TheZeitraster().m_nStundenProTag) return;
    const CVtrZustand* zustand = zelle.m_pVtrZustand.get();
    m_apVtrEintraege.clear();
    if (IstVertretungAktiv() && zustand != nullptr && element != nullptr && element->m_cArt != 'F') {
        LoadSubstEntries(*zustand);
        const bool geaendert = !zustand->m_Vertretungen.empty() || !zustand->m_Vertretungen2.empty();
        if (geaendert) {
            zelle.m_nZustand |= CStpZelle::kAenderung;
        } else {
            zelle.m_nZustand = static_cast<std::uint8_t>(zelle.m_nZustand & ~CStpZelle::kAenderung);
        }
    }
    Fill(zelle.m_apUnt, zelle.m_apStd, element, weitere, zelle.m_nStunde, zelle.m_nPeriode, optionen, zustand);
    if (m_apEintraege.size() < 2) return;
    for (std::size_t i = 0; i + 1 < m_apEintraege.size(); ++i) {
        if (ZellUntZuletzt(m_apEintraege[i]->m_pUnt)) {
            std::swap(m_apEintraege[i], m_apEintraege.back());
            break;
        }
    }
}

void CZellUnterrichte::LoadSubstEntries(const CVtrZustand& zustand)
{
    for (const CVertretung* v : zustand.m_Vertretungen2) {
        // A record of a lesson the element holds there shows with that lesson.
        const bool eigener = std::any_of(zustand.m_apGeplant.begin(), zustand.m_apGeplant.end(),
                                         [v](const CUnt* unt) { return unt->m_nNummer == v->m_nUntNr; });
        if (!eigener) m_apVtrEintraege.push_back(v);
    }
}

void CZellUnterrichte::Fill(const std::vector<CUnt*>& unterrichte, const std::vector<CUntStd*>& stunden,
                            CElement* element, const std::vector<CKla*>& weitere, int stunde, int periode, int optionen,
                            const CVtrZustand* zustand)
{
    Clear();
    for (std::size_t i = 0; i < unterrichte.size(); ++i) {
        auto eintrag = std::make_unique<CUntElemente>();
        eintrag->m_pElement = element;
        eintrag->m_pVtrZustand = zustand;
        eintrag->m_nPeriode = static_cast<std::uint16_t>(periode);
        eintrag->m_nStunde = static_cast<std::uint16_t>(stunde);
        eintrag->m_apWeitereKlassen = weitere;
        eintrag->Fill(unterrichte[i], optionen & 1);
        if (i < stunden.size() && stunden[i] != nullptr) eintrag->m_pStd = stunden[i];
        m_apEintraege.push_back(std::move(eintrag));
    }
}
