// Helpers the element kinds share for their interchange-record fields.

#include "model/elementimex.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "base/datum.h"
#include "model/alias.h"
#include "model/element.h"
#include "model/imexsatzkern.h"

void WriteImExAlias(const CElement& element, CImExSatzKern& satz)
{
    const CAlias* alias =
        FindAliasEl(const_cast<CElement*>(&element), {}, CAliasIter::kAktuellePeriode, 0);
    if (alias == nullptr) return;
    satz.SetFeld(3, alias->m_strName);
    satz.SetFeldInt(4, ImExAliasFlags(*alias));
}

int ImExAliasFlags(const CAlias& alias)
{
    int flags = 0;
    if ((alias.m_nFlags & CAlias::kStundenplan) != 0) flags |= 2;
    if ((alias.m_nFlags & CAlias::kBehoerde) != 0) flags |= 1;
    return flags;
}

void ReadImExAlias(CElement& element, const CImExSatzKern& satz)
{
    const std::string name = satz.GetFeld(3);
    if (!name.empty()) SetAliasName(&element, CAliasIter::kAktuellePeriode, name);
}

void WriteImExDatum(CImExSatzKern& satz, int n, const CDatum& datum, bool unset)
{
    if (!unset) satz.SetFeldDatum(n, datum);
}

bool ReadImExDatum(const CImExSatzKern& satz, int n, CDatum& datum)
{
    const std::string text = satz.GetFeld(n);
    if (text.empty()) return false;
    const bool ziffern = std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    if (ziffern && (text.size() == 4 || text.size() == 6 || text.size() == 8)) {
        datum.FromDigits(text.data(), static_cast<int>(text.size()), false);
    } else {
        datum.ParseInput(text, 1 | 2);
    }
    return true;
}

char ReadImExGeschlecht(const CImExSatzKern& satz, int n)
{
    char c = ' ';
    satz.GetFeldCh(n, c);
    switch (c) {
    case '1': case 'F': case 'W': case 'f': case 'w': return 'w';
    case '2': case 'M': case 'm': return 'm';
    default: return 0;
    }
}

void ReadImExZahl(const CImExSatzKern& satz, int n, std::uint8_t& wert, std::uint8_t& flags, std::uint8_t leer)
{
    if (CImExSatzKern::ApplyFeldZahl(satz.GetFeldRaw(n), wert, 1) == 0) flags &= static_cast<std::uint8_t>(~leer);
}

std::string ImExListenEintrag(std::string_view liste, int k)
{
    for (int i = 1; i < k; ++i) {
        const std::size_t trenner = liste.find('~');
        if (trenner == std::string_view::npos) return {};
        liste.remove_prefix(trenner + 1);
    }
    return std::string(liste.substr(0, liste.find('~')));
}

bool ImExGleichOhneGross(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

bool IstImExZeitwunsch(const CImExSatzKern& satz)
{
    const int art = satz.GetSatzArt(0);
    return art >= 25 && art <= 28;
}
