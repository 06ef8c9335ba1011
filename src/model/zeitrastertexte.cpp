// Texts of the time grid: weekday names, period labels and slot names.

#include <string>
#include <string_view>

#include "base/texttabelle.h"
#include "base/utf8.h"
#include "model/zeitraster.h"

namespace {

constexpr int kZeitrastertexteWochentagTexte = 5999;  // + first weekday + day: "Mo=Montag" (6001) ... "So=Sonntag" (6007)
constexpr int kLetzterWochentag = 6007;

// The byte position after the first n characters of the text.
std::size_t NachZeichen(std::string_view text, int n)
{
    std::size_t pos = 0;
    for (int i = 0; i < n && pos < text.size(); ++i) NextUtf8Zeichen(text, pos);
    return pos;
}

// "Mo" of "Mo=Montag".
std::string KurzName(std::string_view text) { return std::string(text.substr(0, NachZeichen(text, 2))); }
// "Montag" of "Mo=Montag".
std::string LangName(std::string_view text) { return std::string(text.substr(NachZeichen(text, 3))); }

}  // namespace

int CZeitraster::NormierterWochentag(int wochentag)
{
    if (wochentag < 1) return 1;
    return (wochentag - 1) % 7 + 1;
}

void CZeitraster::SetzeTagesnamen(CZrTagDef& tagDef, int textNr)
{
    const std::string text = LinguaText(textNr, 1);
    tagDef.m_strName = LangName(text);
    tagDef.m_strKurz = KurzName(text);
}

std::string CZeitraster::GetWochentagText(int tag, int flags) const
{
    if (tag < 0 || tag > 7) return {};
    int nr = kZeitrastertexteWochentagTexte + NormierterWochentag(GetErsterWochentag()) + tag;
    if (nr > kLetzterWochentag) nr -= 7;
    const std::string text = LinguaText(nr, 1);
    return (flags & 2) != 0 ? LangName(text) : KurzName(text);
}

std::string CZeitraster::GetStundenLabel(int periode) const { return std::to_string(m_nErsteNummer + periode - 1); }

std::string CZeitraster::GetStundenText(int tag, int periode) const
{
    const CZrTagDef* tagDef = GetTagDef(tag);
    return (tagDef != nullptr ? tagDef->m_strKurz : std::string()) + "-" + GetStundenLabel(periode);
}
