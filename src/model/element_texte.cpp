// The texts and small queries of elements that take a null element as no
// element.

#include <algorithm>

#include "base/kennbuchstaben.h"
#include "base/textrand.h"
#include "base/texttabelle.h"
#include "base/werttext.h"
#include "model/alias.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elperioden.h"
#include "model/stpel.h"

std::string ElementName(const CElement* element) { return element != nullptr ? element->m_strName : std::string(); }

std::string ElementLangname(const CElement* element)
{
    return element != nullptr ? element->m_strLangname : std::string();
}

std::string ElementText(const CElement* element, bool langname, int flags)
{
    if (element == nullptr) return {};
    std::string text = langname && !element->m_strLangname.empty() ? element->m_strLangname : element->m_strName;
    if ((flags & kTextKurzUndLang) != 0) text = element->m_strName + " - " + element->m_strLangname;
    int aliasOptionen = 0;
    if ((flags & kTextAliasStundenplan) != 0) aliasOptionen |= CAliasIter::kNurStundenplan;
    if ((flags & kTextAliasBehoerde) != 0) aliasOptionen |= CAliasIter::kNurBehoerde;
    if (aliasOptionen != 0) {
        std::string alias = GetAliasName(element, CAliasIter::kAktuellePeriode, aliasOptionen);
        if (!alias.empty()) text = std::move(alias);
    }
    if ((flags & kTextMitArt) != 0) {
        if (const CElListe* liste = TheDaten().GetListe(element->m_cArt)) text = LinguaText(liste->m_nTextNr, 1) + ": " + text;
    }
    return text;
}

void SetElementMerkmale(CElement* element, std::string_view text)
{
    if (element == nullptr) return;
    element->m_aMerkmale.clear();
    for (const char c : text) {
        if (static_cast<unsigned char>(c) > ' ') element->m_aMerkmale.push_back(static_cast<std::uint8_t>(c));
    }
}

std::string GetMerkmaleText(const std::vector<std::uint8_t>& merkmale)
{
    std::string text;
    for (const std::uint8_t c : merkmale) {
        if (c > ' ') text += static_cast<char>(c);
    }
    return text;
}

std::string GetFaktorText(const CElement* element)
{
    if (element == nullptr) return {};
    return std::string(Getrimmt(std::string_view(element->m_szFaktor.data(), element->m_szFaktor.size())));
}

std::string GetFaktorAnzeige(const CElement* element)
{
    if (element == nullptr) return {};
    const char erstes = element->m_szFaktor[0];
    if (element->m_cArt == 'F' && (erstes == 'F' || erstes == 'f' || erstes == 'L' || erstes == 'l')) {
        return std::string(element->m_szFaktor.data(), 3);
    }
    return WertText(element->m_nFaktor, 3);
}

std::string GetNameMitI(const CElement* element)
{
    if (element == nullptr) return {};
    return element->IsIgnoriert() ? element->m_strName + "(i)" : element->m_strName;
}

bool IsSameElement(const CElement* a, const CElement* b)
{
    if (a == nullptr || b == nullptr) return a == b;
    return a->m_cArt == b->m_cArt && a->m_strName == b->m_strName;
}

bool IsErzFach(const CElement* element)
{
    if (element == nullptr || element->m_cArt != 'F') return false;
    return MakeUpperNational(element->m_strName).starts_with("ERZ");
}

int GetRaumNummer(const CElement* element)
{
    if (element == nullptr || element->m_pRaum == nullptr) return 0;
    const CElement* raum = element->m_pRaum;
    if (raum->m_nNummer != 0) return raum->m_nNummer;
    const CElPerioden* gruppe = PeriodenGruppe(raum);
    return gruppe != nullptr ? gruppe->m_nNummer : 0;
}
