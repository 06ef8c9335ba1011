// The aliases follow the periods of the school year: the sets take the
// elements' copies of the active period, a new period gets copies of its
// mother period's aliases, a deleted period's aliases go, and two periods
// exchange their aliases.

#include <algorithm>
#include <cstdint>

#include "model/alias.h"
#include "model/daten.h"
#include "model/periodenverw.h"
#include "model/unt.h"
#include "model/untperioden.h"

namespace {

// The lesson's copy for the period; the lesson itself without a table.
CUnt* UntKopie(CUnt* unt, int periode)
{
    if (unt == nullptr) return nullptr;
    return unt->m_pPerioden != nullptr ? unt->m_pPerioden->GetUnt(periode) : unt;
}

// Classes and teachers: the element's copy for the period; other kinds keep
// their element.
CElement* ElementKopie(CElement* element, int periode)
{
    if (element == nullptr) return nullptr;
    if (element->m_cArt != 'K' && element->m_cArt != 'L') return element;
    return element->GetPeriodEl(periode, 0);
}

// The alias's elements replaced by their copies for the period; elements
// without copy leave the set.
void SetzeKopien(CAlias& alias, int periode)
{
    std::vector<CUnt*> unterrichte;
    for (CUnt* unt : alias.m_apUnt) {
        if (CUnt* kopie = UntKopie(unt, periode)) unterrichte.push_back(kopie);
    }
    std::vector<CElement*> elemente;
    for (CElement* element : alias.m_apElemente) {
        if (CElement* kopie = ElementKopie(element, periode)) elemente.push_back(kopie);
    }
    alias.m_apUnt = std::move(unterrichte);
    alias.m_apElemente = std::move(elemente);
    alias.SortiereElemente();
}

}  // namespace

void CPeriodenVerw::AliasInPeriode(int periode)
{
    for (const auto& alias : TheDaten().m_apAliases) {
        if (alias->m_nPeriode != periode) continue;
        const bool hatte = alias->GetAnzahl() > 0;
        SetzeKopien(*alias, periode);
        if (hatte && alias->GetAnzahl() == 0) alias->m_nFlags |= CAlias::kGeloescht;
    }
}

void CPeriodenVerw::AliasPeriodeNeuLoeschen(int index, int optionen)
{
    auto& aliases = TheDaten().m_apAliases;
    if ((optionen & kPeriodeEinfuegen) != 0) {
        // The mother's aliases as the periods were numbered before the
        // insertion; the later periods' aliases then move up by one, as
        // their periods do.
        const int mutter = QuellPeriode(index);
        std::vector<std::unique_ptr<CAlias>> neue;
        for (const auto& alias : aliases) {
            if (alias->m_nPeriode != mutter) continue;
            auto kopie = std::make_unique<CAlias>(alias->m_cArt);
            kopie->CopyFrom(*alias);
            neue.push_back(std::move(kopie));
        }
        for (const auto& alias : aliases) {
            if (alias->m_nPeriode >= index) ++alias->m_nPeriode;
        }
        for (auto& kopie : neue) {
            kopie->m_nPeriode = static_cast<std::int16_t>(index);
            SetzeKopien(*kopie, index);
            AddAlias(std::move(kopie));
        }
    }
    if ((optionen & kPeriodeLoeschen) != 0) {
        std::erase_if(aliases, [index](const auto& alias) { return alias->m_nPeriode == index; });
        for (const auto& alias : aliases) {
            if (alias->m_nPeriode > index) --alias->m_nPeriode;
        }
    }
}

void CPeriodenVerw::AliasPeriodenTauschen(int a, int b)
{
    for (const auto& alias : TheDaten().m_apAliases) {
        if (alias->m_nPeriode == a) {
            alias->m_nPeriode = static_cast<std::int16_t>(b);
        } else if (alias->m_nPeriode == b) {
            alias->m_nPeriode = static_cast<std::int16_t>(a);
        }
    }
}

void CPeriodenVerw::AliasVerdoppeln()
{
    const int perioden = GetPeriodenZahl();
    auto& aliases = TheDaten().m_apAliases;
    std::vector<std::unique_ptr<CAlias>> neue;
    for (const auto& alias : aliases) {
        // Aliases of every period keep their mark.
        if (alias->m_nPeriode == CAliasIter::kAllePerioden) continue;
        alias->m_nPeriode = 0;
        for (int p = 1; p < perioden; ++p) {
            auto kopie = std::make_unique<CAlias>(alias->m_cArt);
            kopie->CopyFrom(*alias);
            kopie->m_nPeriode = static_cast<std::int16_t>(p);
            SetzeKopien(*kopie, p);
            neue.push_back(std::move(kopie));
        }
    }
    for (auto& kopie : neue) AddAlias(std::move(kopie));
}
