// The period tables of the lessons and the lookups over them.

#include "model/untperioden.h"

#include <algorithm>

#include "base/periodenzahl.h"
#include "model/aktuelleperiode.h"
#include "model/periodenverw.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untliste.h"

namespace {

bool HatSchluessel(const CPeriodenVerw& verw, const CUntPerioden* ausser, int nummer)
{
    return std::any_of(verw.m_apUntPerioden.begin(), verw.m_apUntPerioden.end(), [&](const auto& tabelle) {
        return tabelle.get() != ausser && tabelle->m_nNummer == nummer;
    });
}

}  // namespace

CUnt* CUntPerioden::GetUnt(int periode)
{
    if (periode < 0 || static_cast<std::size_t>(periode) >= m_apKopien.size()) return nullptr;
    CUnt* kopie = m_apKopien[static_cast<std::size_t>(periode)];
    if (kopie != nullptr) kopie->m_nPeriode = static_cast<std::uint8_t>(periode);
    return kopie;
}

bool CUntPerioden::SetUnt(CUnt* unt, int periode)
{
    if (periode < 0 || static_cast<std::size_t>(periode) >= m_apKopien.size()) return false;
    if (unt != nullptr) {
        if (m_nNummer == 0) {
            const CPeriodenVerw& verw = ThePeriodenVerw();
            while (HatSchluessel(verw, this, unt->m_nNummer)) ++unt->m_nNummer;
            m_nNummer = unt->m_nNummer;
        }
        unt->m_nPeriode = static_cast<std::uint8_t>(periode);
        unt->m_pPerioden = this;
    }
    m_apKopien[static_cast<std::size_t>(periode)] = unt;
    return true;
}

void CUntPerioden::InsertAt(int index, CUnt* unt, int anzahl)
{
    if (anzahl <= 0) return;
    const std::size_t stelle = std::min(static_cast<std::size_t>(std::max(index, 0)), m_apKopien.size());
    m_apKopien.insert(m_apKopien.begin() + static_cast<std::ptrdiff_t>(stelle), static_cast<std::size_t>(anzahl), unt);
}

void CUntPerioden::Clear(int flags)
{
    if ((flags & kKopienLoeschen) != 0) {
        // Several periods may share one copy: each goes once.
        std::vector<CUnt*> kopien;
        for (CUnt* kopie : m_apKopien) {
            if (kopie != nullptr && std::find(kopien.begin(), kopien.end(), kopie) == kopien.end()) kopien.push_back(kopie);
        }
        m_apKopien.clear();
        for (CUnt* kopie : kopien) {
            if (kopie->m_pPerioden == this) kopie->m_pPerioden = nullptr;
            if (CUntListe* liste = GetUntListe()) liste->Destroy(kopie);
        }
    }
    m_apKopien.clear();
}

void CUntPerioden::Relink(int index)
{
    CUnt* kopie = index >= 0 && static_cast<std::size_t>(index) < m_apKopien.size() ? m_apKopien[static_cast<std::size_t>(index)] : nullptr;
    if (kopie == nullptr) return;
    kopie->m_pPerioden = this;
    kopie->m_nPeriode = static_cast<std::uint8_t>(index);
    if (m_nNummer == 0) m_nNummer = kopie->m_nNummer;
}

void CUntPerioden::Collect(std::vector<CUnt*>& result, int flags) const
{
    if ((flags & kAnhaengen) == 0) result.clear();
    const std::size_t perioden = std::min(static_cast<std::size_t>(std::max(GetPeriodenZahl(), 0)), m_apKopien.size());
    for (std::size_t p = 0; p < perioden; ++p) {
        CUnt* kopie = m_apKopien[p];
        if (kopie == nullptr || (kopie->IsGeloescht() && (flags & kGeloeschte) == 0)) continue;
        result.push_back(kopie);
    }
}

bool CUntPerioden::OhneNummer() const
{
    return std::none_of(m_apKopien.begin(), m_apKopien.end(), [](const CUnt* kopie) { return kopie != nullptr && kopie->m_nNummer != 0; });
}

CUntPerioden* FindUntPerioden(int nummer, int flags)
{
    if (GetPeriodenZahl() < 2) return nullptr;
    CPeriodenVerw& verw = ThePeriodenVerw();
    if ((flags & kUntPerZweitNr) == 0) return verw.m_UntIndex.Finde(verw.m_apUntPerioden, nummer);
    for (const auto& tabelle : verw.m_apUntPerioden) {
        if (tabelle->m_nZweitNr == nummer) return tabelle.get();
    }
    return nullptr;
}

CUnt* GetUntPer(int nummer, int periode)
{
    if (GetPeriodenZahl() < 2) return TheUntListe().FindByNr(nummer, 0);
    CUntPerioden* tabelle = FindUntPerioden(nummer, 0);
    return tabelle != nullptr ? tabelle->GetUnt(periode) : nullptr;
}

CUntPerioden* FindUntPeriodenById(int dbId)
{
    if (dbId == 0 || GetPeriodenZahl() < 2) return nullptr;
    for (const auto& tabelle : ThePeriodenVerw().m_apUntPerioden) {
        if (tabelle->m_nDbNummer == dbId) return tabelle.get();
        // A table whose lessons got their id one by one (a new lesson's
        // number) may not carry it yet.
        if (tabelle->m_nDbNummer != 0) continue;
        for (int periode = 0; periode < GetPeriodenZahl(); ++periode) {
            const CUnt* kopie = tabelle->GetUnt(periode);
            if (kopie != nullptr && kopie->m_nDbNummer == dbId) return tabelle.get();
        }
    }
    return nullptr;
}

CUnt* GetUntPerById(int dbId, int periode)
{
    if (dbId == 0) return nullptr;
    if (GetPeriodenZahl() < 2) return TheUntListe().FindByNr(dbId, CUntListe::kDbNummer);
    CUntPerioden* tabelle = FindUntPeriodenById(dbId);
    return tabelle != nullptr ? tabelle->GetUnt(periode) : nullptr;
}

CUnt* GetUntByZweitNr(int zweitNr, int periode)
{
    CUntPerioden* tabelle = FindUntPerioden(zweitNr, kUntPerZweitNr);
    return tabelle != nullptr ? tabelle->GetUnt(periode) : nullptr;
}

int GetNrByZweitNr(int zweitNr)
{
    const CUntPerioden* tabelle = FindUntPerioden(zweitNr, kUntPerZweitNr);
    return tabelle != nullptr ? tabelle->m_nNummer : 0;
}

CElement* GetPeriodEl(CElement* element)
{
    auto* stpEl = dynamic_cast<CStpEl*>(element);
    if (GetPeriodenZahl() < 2 || stpEl == nullptr || stpEl->m_pPerioden == nullptr) return element;
    CElement* kopie = stpEl->GetPeriodEl(AktuellePeriode(), 0);
    return kopie != nullptr ? kopie : element;
}
