// Helpers the element kinds share for their interchange-record fields.

#include "model/elementimex.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "base/datum.h"
#include "base/textrand.h"
#include "model/alias.h"
#include "model/element.h"
#include "model/imexsatzkern.h"

namespace {

// The leading digits of a date part as a number (0 for none).
int ZifferZahl(const std::string& text)
{
    int wert = 0;
    for (std::size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) wert = wert * 10 + (text[i] - '0');
    return wert;
}

}  // namespace

void WriteImExAlias(const CElement& element, CImExSatzKern& satz)
{
    const CAlias* alias =
        FindAliasEl(const_cast<CElement*>(&element), {}, CAliasIter::kAktuellePeriode, 0);
    if (alias == nullptr) return;
    satz.SetFeld(CElFeld::Alias, alias->m_strName);
    satz.SetFeldInt(CElFeld::AliasFlags, ImExAliasFlags(*alias));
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
    const std::string name = satz.GetFeld(CElFeld::Alias);
    if (!name.empty()) SetAliasName(&element, CAliasIter::kAktuellePeriode, name);
}

void WriteImExDatum(CImExSatzKern& satz, CImExFeld n, const CDatum& datum, bool unset)
{
    if (!unset) satz.SetFeldDatum(n, datum);
}

std::optional<CDatum> GenauesDatum(std::string_view text)
{
    const std::string rest(Getrimmt(text));
    // A digit field, else a date as typed (day, month, year), else the year
    // first: each read without messages.
    CDatum datum = DatumFromText(rest, 4);
    if (datum.IsEmpty()) datum.ParseInput(rest, 1 | 2);
    if (rest.find_first_of("./-") == 4) {
        std::string ziffern;
        for (const char c : rest) {
            if (c >= '0' && c <= '9') ziffern += c;
        }
        if (ziffern.size() == 8 && rest.find_first_of("./-", 5) == 7) datum = DatumFromText(ziffern, 4);
    }
    if (datum.IsEmpty()) return std::nullopt;
    int monat = 0;
    int tag = 0;
    const bool nurZiffern = std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (nurZiffern && rest.size() == 8) {
        monat = ZifferZahl(rest.substr(4, 2));
        tag = ZifferZahl(rest.substr(6, 2));
    } else {
        std::vector<int> teile;
        for (std::size_t anfang = 0; anfang <= rest.size();) {
            const std::size_t ende = std::min(rest.find_first_of("./-", anfang), rest.size());
            teile.push_back(ZifferZahl(rest.substr(anfang, ende - anfang)));
            anfang = ende + 1;
        }
        // A short form: the reader's own completion stands.
        if (teile.size() < 3) return datum;
        const bool jahrZuerst = rest.find_first_of("./-") == 4;
        monat = teile[1];
        tag = jahrZuerst ? teile[2] : teile[0];
    }
    const int ymd = datum.GetYmd();
    if (monat != ymd / 100 % 100 || tag != ymd % 100) return std::nullopt;
    return datum;
}

bool ReadImExDatum(CImExSatzKern& satz, CImExFeld n, CDatum& datum)
{
    const std::string text = satz.GetFeld(n);
    if (text.empty()) return false;
    // Zeros stand for no date. A text that is no day is refused: the date
    // keeps its value (it would be written back as a date of nothing).
    if (std::ranges::all_of(text, [](char c) { return c == '0'; })) return false;
    std::optional<CDatum> gelesen;
    const bool ziffern = std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    if (ziffern && (text.size() == 4 || text.size() == 6)) {
        // The short digit forms are completed by the school year.
        CDatum kurz;
        if (kurz.FromDigits(text.data(), static_cast<int>(text.size()), false) == 0 && !kurz.IsEmpty()) gelesen = kurz;
    } else {
        gelesen = GenauesDatum(text);
    }
    if (!gelesen) {
        satz.Ablehnen(satz.DatumGrund(n, text));
        return false;
    }
    datum = *gelesen;
    return true;
}

char ReadImExGeschlecht(const CImExSatzKern& satz, CImExFeld n)
{
    char c = ' ';
    satz.GetFeldCh(n, c);
    switch (c) {
    case '1': case 'F': case 'W': case 'f': case 'w': return 'w';
    case '2': case 'M': case 'm': return 'm';
    default: return 0;
    }
}

void ReadImExZahl(CImExSatzKern& satz, CImExFeld n, std::uint8_t& wert, std::uint8_t& flags, std::uint8_t leer)
{
    if (satz.FeldZahlNehmen(n, wert) == 0) flags &= static_cast<std::uint8_t>(~leer);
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
