// The lesson's elements, number and grades as texts.

#include "base/texttabelle.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/unt.h"

namespace {

// The short names joined by the separator.
template <class T, class Name>
std::string NamenText(const std::vector<T>& eintraege, std::string_view trenner, Name name)
{
    std::string text;
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        if (i > 0) text += trenner;
        text += ElementName(name(eintraege[i]));
    }
    return text;
}

const CElement* Selbst(const CElement* element) { return element; }

}  // namespace

std::string CUnt::GetFaText(std::string_view trenner) const { return NamenText(m_apFa, trenner, Selbst); }
std::string CUnt::GetKlaText(std::string_view trenner) const { return NamenText(m_apKla, trenner, Selbst); }
std::string CUnt::GetLeText(std::string_view trenner) const { return NamenText(m_apLe, trenner, Selbst); }

// A row without planned room (the rows are repaired when a lesson is read
// or edited) adds an empty name.
std::string CUnt::GetRaumText(std::string_view trenner) const
{
    return NamenText(m_aRaumZeilen, trenner, [](const CUntRaumZeile& zeile) -> const CElement* { return zeile.m_pRaum; });
}

std::string CUnt::GetFa1Kurz() const { return ElementName(GetFa(1)); }
std::string CUnt::GetKla1Kurz() const { return ElementName(GetKla(1)); }

std::string CUnt::GetNrText(int flags) const
{
    std::string text;
    if ((flags & kTextZeilenvorschub) != 0) text += '\n';
    if ((flags & kTextMitTitel) != 0) text += LinguaText(6024, 1) + ": ";
    return text + std::to_string(m_nNummer);
}

std::string CUnt::GetJahrgangText(int flags) const
{
    std::vector<std::uint8_t> jahrgaenge;
    GetKlaIndexes(jahrgaenge);
    std::string text;
    if ((flags & kTextMitTitel) != 0) text = LinguaText(11207, 3) + ": ";
    for (std::size_t i = 0; i < jahrgaenge.size(); ++i) {
        if (i > 0) text += ", ";
        text += std::to_string(jahrgaenge[i]);
    }
    return text;
}

std::string CUnt::GetAnzahlText(int anzahl, int zweite)
{
    if (zweite != 0) return std::to_string(anzahl) + " (" + std::to_string(zweite) + ")";
    if (anzahl != 0) return std::to_string(anzahl);
    return {};
}

std::string CUnt::GetKla1Text() const
{
    const CKla* kla = GetKla(1);
    return kla != nullptr ? kla->m_strFremdschluessel : std::string();
}
