// The alias object, its iteration over the settings object's alias array,
// finding, creating and naming aliases, and the clean-up after loading.

#include "model/alias.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <tuple>

#include "base/kennbuchstaben.h"
#include "base/periodenzahl.h"
#include "base/texttabelle.h"
#include "model/aktuelleperiode.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/namensindex.h"
#include "model/unt.h"
#include "model/untdatenbank.h"

namespace {

constexpr int kTextAlias = 8099;  // "Alias (Zweit-Namen)"

std::vector<std::unique_ptr<CAlias>>& Aliases() { return TheDaten().m_apAliases; }

// The alias's set of the pointer type.
std::vector<CElement*>& Menge(CAlias& alias, const CElement*) { return alias.m_apElemente; }
std::vector<CUnt*>& Menge(CAlias& alias, const CUnt*) { return alias.m_apUnt; }

// The alias of the kind and period passing the options whose set is
// exactly the one element; with kAliasAnlegen a missing one is created.
template <class T>
CAlias* FindeEinzelAlias(T* element, char art, std::string_view name, int periode, int optionen)
{
    if (element == nullptr) return nullptr;
    CAliasIter iter(art, periode, optionen);
    const auto istEinzel = [&](CAlias& alias) {
        const auto& menge = Menge(alias, element);
        return menge.size() == 1 && menge.front() == element;
    };
    // During an import the index names the aliases that may be the one.
    CNamensIndexZeit* index = CNamensIndexZeit::Aktuelle();
    if (const auto* positionen = index != nullptr ? index->FindeEinzelAlias(Aliases(), element) : nullptr) {
        for (const std::size_t position : *positionen) {
            CAlias& alias = *Aliases()[position];
            if (iter.Passt(alias) && istEinzel(alias)) return &alias;
        }
    } else {
        for (CAlias* alias = iter.Next(); alias != nullptr; alias = iter.Next()) {
            if (istEinzel(*alias)) return alias;
        }
    }
    if ((optionen & kAliasAnlegen) == 0) return nullptr;
    auto alias = std::make_unique<CAlias>(art);
    if (GetPeriodenZahl() > 1) alias->m_nPeriode = static_cast<std::int16_t>(periode < 0 ? AktuellePeriode() : periode);
    alias->m_strName = std::string(name);
    Menge(*alias, element).push_back(element);
    alias->m_nFlags = CAlias::kStundenplan | CAlias::kDritteVerwendung | CAlias::kBehoerde;
    return AddAlias(std::move(alias));
}

int UntPeriode(const CUnt& unt) { return GetPeriodenZahl() > 1 ? unt.m_nPeriode : 0; }

void SetzeName(CAlias* alias, std::string_view name)
{
    if (alias == nullptr) return;
    if (!name.empty()) {
        if (alias->m_strName != name) {
            alias->m_strName = std::string(name);
            if (CNamensIndexZeit* index = CNamensIndexZeit::Aktuelle()) index->AliasUmbenannt();
        }
        CDb::UpdateDb(*alias, CDb::kAktionAlias, 0, CDb::kModusAendern, 0);
    } else {
        alias->m_nFlags |= CAlias::kGeloescht;
        CDb::UpdateDb(*alias, CDb::kAktionAlias, 0, CDb::kModusLoeschen, 0);
    }
}

template <class T>
bool VorAdresse(const T* a, const T* b)
{
    return std::less<const T*>()(a, b);
}

// The order of the clean-up: kind, name, period, then without flag bit 3
// before with it, likewise bits 2 and 1, then the element sets.
bool AliasVor(const CAlias* a, const CAlias* b)
{
    const auto schluessel = [](const CAlias* alias) {
        return std::make_tuple(static_cast<unsigned char>(alias->m_cArt), alias->m_strName, alias->m_nPeriode,
                               (alias->m_nFlags & CAlias::kBehoerde) != 0,
                               (alias->m_nFlags & CAlias::kDritteVerwendung) != 0,
                               (alias->m_nFlags & CAlias::kStundenplan) != 0, alias->m_apElemente.size(),
                               alias->m_apUnt.size());
    };
    const auto ka = schluessel(a);
    const auto kb = schluessel(b);
    if (ka != kb) return ka < kb;
    if (a->m_apElemente != b->m_apElemente) {
        return std::lexicographical_compare(a->m_apElemente.begin(), a->m_apElemente.end(), b->m_apElemente.begin(),
                                            b->m_apElemente.end(), VorAdresse<CElement>);
    }
    return std::lexicographical_compare(a->m_apUnt.begin(), a->m_apUnt.end(), b->m_apUnt.begin(), b->m_apUnt.end(),
                                        VorAdresse<CUnt>);
}

}  // namespace

CAlias::CAlias(char art) : m_cArt(art) {}

void CAlias::CopyFrom(const CAlias& quelle)
{
    m_strName = quelle.m_strName;
    m_nFlags = quelle.m_nFlags;
    m_cArt = quelle.m_cArt;
    m_nPeriode = quelle.m_nPeriode;
    m_apElemente = quelle.m_apElemente;
    m_apUnt = quelle.m_apUnt;
}

bool CAlias::IsEqual(const CAlias& other) const
{
    return m_strName == other.m_strName && m_cArt == other.m_cArt &&
           (m_nFlags & kFlagBits) == (other.m_nFlags & kFlagBits) && m_apElemente == other.m_apElemente &&
           m_apUnt == other.m_apUnt;
}

bool CAlias::IsInPeriode(int periode) const
{
    if (GetPeriodenZahl() < 2 || periode == CAliasIter::kAllePerioden) return true;
    if (periode == CAliasIter::kAktuellePeriode) periode = AktuellePeriode();
    return m_nPeriode == periode;
}

std::string CAlias::GetText(int flags) const
{
    if ((flags & kTextMitArt) != 0) return LinguaText(kTextAlias, 1) + ": " + m_strName;
    return m_strName;
}

int CAlias::GetAnzahl() const
{
    return static_cast<int>(m_cArt == 'U' ? m_apUnt.size() : m_apElemente.size());
}

void CAlias::SortiereElemente()
{
    std::sort(m_apElemente.begin(), m_apElemente.end(), VorAdresse<CElement>);
    std::sort(m_apUnt.begin(), m_apUnt.end(), VorAdresse<CUnt>);
}

namespace {

constexpr FlagBuchstabe kAliasBuchstaben[] = {
    {'S', CAlias::kStundenplan},
    {'U', CAlias::kDritteVerwendung},
    {'B', CAlias::kBehoerde},
};

}  // namespace

void CAlias::WriteFlagLetters(std::string& text) const { AppendFlagLetters(text, m_nFlags, kAliasBuchstaben); }

void CAlias::ReadFlagLetters(std::string_view text) { ReadFlagLetterBits(text, m_nFlags, kAliasBuchstaben); }

void CAliasIter::Init(char art, int periode, int optionen)
{
    m_cArt = art;
    m_nIndex = -1;
    m_nPeriode = periode == kAktuellePeriode ? AktuellePeriode() : periode;
    m_nOptionen = optionen;
}

bool CAliasIter::Passt(const CAlias& alias) const
{
    if ((m_nOptionen & kJedeArt) == 0 && alias.m_cArt != m_cArt) return false;
    if ((m_nOptionen & kMitGeloeschten) == 0 && alias.IsGeloescht()) return false;
    std::uint8_t bits = 0;
    if ((m_nOptionen & kNurBehoerde) != 0) bits |= CAlias::kBehoerde;
    if ((m_nOptionen & kNurStundenplan) != 0) bits |= CAlias::kStundenplan;
    if ((m_nOptionen & kNurDritte) != 0) bits |= CAlias::kDritteVerwendung;
    if (bits != 0 && (alias.m_nFlags & bits) == 0) return false;
    return alias.IsInPeriode(m_nPeriode);
}

CAlias* CAliasIter::Next()
{
    const auto& aliases = Aliases();
    while (++m_nIndex < static_cast<int>(aliases.size())) {
        CAlias* alias = aliases[static_cast<std::size_t>(m_nIndex)].get();
        if (Passt(*alias)) return alias;
    }
    m_nIndex = static_cast<int>(aliases.size());
    return nullptr;
}

CAlias* CAliasIter::Restart()
{
    m_nIndex = -1;
    return Next();
}

bool CAliasIter::Remove(const CAlias* alias)
{
    auto& aliases = Aliases();
    const auto treffer =
        std::find_if(aliases.begin(), aliases.end(), [alias](const auto& eintrag) { return eintrag.get() == alias; });
    if (treffer == aliases.end()) return false;
    const int position = static_cast<int>(treffer - aliases.begin());
    aliases.erase(treffer);
    if (position <= m_nIndex) --m_nIndex;
    return true;
}

CAlias* CAliasIter::NeuerAlias(std::string_view name, int periode)
{
    auto alias = std::make_unique<CAlias>(m_cArt);
    alias->m_strName = std::string(name);
    alias->m_nFlags = CAlias::kBehoerde;
    alias->m_nPeriode = static_cast<std::int16_t>(periode < 0 ? AktuellePeriode() : periode);
    Aliases().push_back(std::move(alias));
    return Aliases().back().get();
}

CAlias* AddAlias(std::unique_ptr<CAlias> alias)
{
    if (alias == nullptr) return nullptr;
    alias->SortiereElemente();
    Aliases().push_back(std::move(alias));
    return Aliases().back().get();
}

CAlias* FindAlias(CElement* element, char art, std::string_view name, int periode, int optionen)
{
    return FindeEinzelAlias(element, art, name, periode, optionen);
}

CAlias* FindAliasEl(CElement* element, std::string_view name, int periode, int optionen)
{
    if (element == nullptr) return nullptr;
    return FindeEinzelAlias(element, element->m_cArt, name, periode, optionen);
}

CAlias* FindAliasUnt(CUnt* unt, std::string_view name, int optionen)
{
    if (unt == nullptr) return nullptr;
    return FindeEinzelAlias(unt, 'U', name, UntPeriode(*unt), optionen);
}

std::string GetAliasName(const CElement* element, int periode, int optionen)
{
    const CAlias* alias =
        FindAliasEl(const_cast<CElement*>(element), {}, periode, optionen & ~kAliasAnlegen);
    return alias != nullptr ? alias->m_strName : std::string();
}

std::string GetAliasNameUnt(const CUnt* unt, int optionen)
{
    const CAlias* alias = FindAliasUnt(const_cast<CUnt*>(unt), {}, optionen & ~kAliasAnlegen);
    return alias != nullptr ? alias->m_strName : std::string();
}

void SetAliasName(CElement* element, int periode, std::string_view name)
{
    const int optionen = name.empty() ? 0 : kAliasAnlegen;
    SetzeName(FindAliasEl(element, name, periode, optionen), name);
}

void SetAliasNameUnt(CUnt* unt, std::string_view name)
{
    const int optionen = name.empty() ? 0 : kAliasAnlegen;
    SetzeName(FindAliasUnt(unt, name, optionen), name);
}

CUnt* FindUntByAlias(std::string_view name, int periode)
{
    CAliasIter iter('U', periode, 0);
    const auto lesson = [](const CAlias& alias) { return alias.m_apUnt.empty() ? nullptr : alias.m_apUnt.front(); };
    CNamensIndexZeit* index = CNamensIndexZeit::Aktuelle();
    if (const auto* positionen = index != nullptr ? index->FindeAliasName(Aliases(), name) : nullptr) {
        for (const std::size_t position : *positionen) {
            const CAlias& alias = *Aliases()[position];
            if (iter.Passt(alias) && alias.m_strName == name) return lesson(alias);
        }
        return nullptr;
    }
    for (CAlias* alias = iter.Next(); alias != nullptr; alias = iter.Next()) {
        if (alias->m_strName == name) return lesson(*alias);
    }
    return nullptr;
}

void AliasesBereinigen()
{
    auto& aliases = Aliases();
    std::erase_if(aliases, [](const auto& alias) { return alias->IsGeloescht(); });
    std::vector<const CAlias*> ordnung;
    ordnung.reserve(aliases.size());
    for (const auto& alias : aliases) ordnung.push_back(alias.get());
    std::stable_sort(ordnung.begin(), ordnung.end(), AliasVor);
    std::vector<const CAlias*> doppelt;
    for (std::size_t i = 1; i < ordnung.size(); ++i) {
        if (ordnung[i - 1]->IsEqual(*ordnung[i]) && ordnung[i - 1]->m_nPeriode == ordnung[i]->m_nPeriode) {
            doppelt.push_back(ordnung[i - 1]);
        }
    }
    std::erase_if(aliases, [&doppelt](const auto& alias) {
        return std::find(doppelt.begin(), doppelt.end(), alias.get()) != doppelt.end();
    });
}
