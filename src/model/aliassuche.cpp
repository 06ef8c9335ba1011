#include "model/aliassuche.h"

#include <algorithm>

#include "base/zeigermenge.h"
#include "model/alias.h"
#include "model/element.h"
#include "model/elementetext.h"

namespace {

bool AliasGleicheMenge(const CAlias& alias, const std::vector<CElement*>& menge)
{
    if (alias.m_apElemente.size() != menge.size()) return false;
    return std::all_of(menge.begin(), menge.end(),
                       [&alias](CElement* e) { return PtrArrayContains(alias.m_apElemente, e); });
}

}  // namespace

CAlias* FindAliasByName(char art, std::string_view name, std::string_view elementText, int optionen)
{
    CAliasIter iter(art, CAliasIter::kAktuellePeriode, CAliasIter::kMitGeloeschten);
    CAlias* gefunden = nullptr;
    for (CAlias* alias = iter.Next(); alias != nullptr && gefunden == nullptr; alias = iter.Next()) {
        if (alias->m_strName != name) continue;
        if (alias->IsGeloescht()) {
            if ((optionen & kAliasSucheAnlegen) == 0) continue;
            alias->m_nFlags &= static_cast<std::uint8_t>(~CAlias::kGeloescht);
        }
        if ((optionen & kAliasSucheMehrere) != 0 && alias->GetAnzahl() == 1) continue;
        gefunden = alias;
    }
    if (gefunden == nullptr) {
        if ((optionen & kAliasSucheAnlegen) == 0) return nullptr;
        CAlias* neu = iter.NeuerAlias(name, CAliasIter::kAktuellePeriode);
        if (neu != nullptr) (void)ParseElementeText(art, neu->m_apElemente, elementText, CAliasIter::kAktuellePeriode, 0);
        return neu;
    }
    if (art == 'K' && (optionen & kAliasSucheKlassenDazu) != 0) {
        std::vector<CElement*> klassen;
        (void)ParseElementeText(art, klassen, elementText, CAliasIter::kAktuellePeriode, 0);
        for (CElement* kla : klassen) PtrArrayAddUnique(gefunden->m_apElemente, kla);
    }
    return gefunden;
}

CAlias* FindAliasOfElementName(char art, std::string_view name)
{
    CAliasIter iter(art, CAliasIter::kAktuellePeriode, 0);
    for (CAlias* alias = iter.Next(); alias != nullptr; alias = iter.Next()) {
        if (alias->m_apElemente.size() == 1 && alias->m_apElemente[0] != nullptr &&
            alias->m_apElemente[0]->m_strName == name) {
            return alias;
        }
    }
    return nullptr;
}

CElement* FindElementByAliasName(char art, std::string_view name)
{
    CAliasIter iter(art, CAliasIter::kAktuellePeriode, 0);
    for (CAlias* alias = iter.Next(); alias != nullptr; alias = iter.Next()) {
        if (alias->m_apElemente.size() == 1 && alias->m_strName == name) return alias->m_apElemente[0];
    }
    return nullptr;
}

CAlias* FindAliasForSet(char art, const std::vector<CElement*>& menge, std::string& name, int optionen,
                        std::string_view muster)
{
    CAliasIter iter(art, CAliasIter::kAktuellePeriode, 0);
    CAlias* ersatz = nullptr;
    for (CAlias* alias = iter.Next(); alias != nullptr; alias = iter.Next()) {
        if (!AliasGleicheMenge(*alias, menge)) continue;
        if (muster.empty() || alias->m_strName.find(muster) != std::string::npos) {
            name = alias->m_strName;
            return alias;
        }
        ersatz = alias;
    }
    if (ersatz != nullptr) {
        name = ersatz->m_strName;
        return ersatz;
    }
    if ((optionen & kAliasSucheAnlegen) == 0) return nullptr;
    CAlias* neu = iter.NeuerAlias(name, CAliasIter::kAktuellePeriode);
    if (neu != nullptr) neu->m_apElemente = menge;
    return neu;
}

std::string GetAliasNameEl(CElement* element, int optionen)
{
    const CAlias* alias = FindAliasEl(element, {}, CAliasIter::kAktuellePeriode, optionen);
    return alias != nullptr ? alias->m_strName : std::string();
}
