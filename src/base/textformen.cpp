#include "base/textformen.h"

#include <algorithm>
#include <cstdlib>

#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "base/helfertexte.h"
#include "base/schrift.h"
#include "base/seitenlayout.h"
#include "base/textformat.h"

namespace {

int TextformFeldInt(std::string_view text, int n, char trenner)
{
    return std::atoi(GetField(text, n, trenner).c_str());
}

}  // namespace

std::string PageLayoutText(const CSeitenLayout& layout)
{
    return FormatText("%d;%d;%d;%d;%d;%d", layout.IsQuerformat() ? 1 : 0, layout.GetExtra() != 0 ? 1 : 0,
                      layout.GetRandLinks(), layout.GetRandOben(), layout.GetRandRechts(), layout.GetRandUnten());
}

void PageLayoutFromText(std::string_view text, CSeitenLayout& layout)
{
    if (text.empty()) return;
    layout.SetOrientierung(TextformFeldInt(text, 1, ';') == 1 ? CSeitenLayout::kQuerformat : CSeitenLayout::kHochformat);
    layout.SetExtra(TextformFeldInt(text, 2, ';') == 1 ? 1 : 0);
    layout.SetRaender(TextformFeldInt(text, 3, ';'), TextformFeldInt(text, 4, ';'), TextformFeldInt(text, 5, ';'),
                      TextformFeldInt(text, 6, ';'));
}

std::string SchriftText(const CSchrift& schrift)
{
    std::string text = FormatText("%d;%d;%d;", schrift.m_nGroesse, schrift.m_nGewicht, schrift.m_nCharset);
    text += schrift.m_sFaceName;
    std::string stil;
    schrift.WriteStyleLetters(stil);
    if (!stil.empty()) text += ';' + stil;
    return text;
}

void SchriftFromText(std::string_view text, CSchrift& schrift)
{
    if (text.empty()) return;
    schrift.m_nGroesse = static_cast<std::int16_t>(TextformFeldInt(text, 1, ';'));
    schrift.m_nGewicht = static_cast<std::int16_t>(TextformFeldInt(text, 2, ';'));
    schrift.m_nCharset = static_cast<std::uint8_t>(TextformFeldInt(text, 3, ';'));
    schrift.m_sFaceName = GetField(text, 4, ';');
    schrift.ReadStyleLetters(GetField(text, 5, ';'));
}

std::string NumberListText(const WordArray& werte, int offset)
{
    if (werte.empty()) return {};
    WordArray sortiert = werte;
    std::sort(sortiert.begin(), sortiert.end());
    std::string text = std::to_string(sortiert[0] + offset);
    int vorher = sortiert[0] + offset;
    bool lauf = false;  // the current run has more than one value
    for (std::size_t i = 1; i < sortiert.size(); ++i) {
        const int v = sortiert[i] + offset;
        if (v > vorher + 1) {
            text += lauf ? FormatText("-%d,%d", vorher, v) : FormatText(",%d", v);
            lauf = false;
        } else {
            lauf = true;  // equal and consecutive values extend the run
        }
        vorher = v;
    }
    if (lauf) text += FormatText("-%d", vorher);
    return text;
}

void NumberListFromText(std::string_view text, WordArray& werte, int offset)
{
    if (text.empty()) return;
    std::size_t anfang = 0;
    while (anfang <= text.size()) {
        const std::size_t ende = std::min(text.find(',', anfang), text.size());
        const std::string stueck(text.substr(anfang, ende - anfang));
        const std::size_t strich = stueck.find('-', 1);
        if (!stueck.empty() && strich != std::string::npos) {
            const int a = std::atoi(stueck.substr(0, strich).c_str());
            const int b = std::atoi(stueck.substr(strich + 1).c_str());
            for (int v = std::min(a, b); v <= std::max(a, b); ++v) werte.push_back(static_cast<std::uint16_t>(v + offset));
        } else {
            werte.push_back(static_cast<std::uint16_t>(std::atoi(stueck.c_str()) + offset));
        }
        anfang = ende + 1;
    }
    std::sort(werte.begin(), werte.end());
    werte.erase(std::unique(werte.begin(), werte.end()), werte.end());
}

std::string NumberPairListText(const std::vector<std::pair<int, int>>& paare)
{
    std::string text;
    for (const auto& [erstes, zweites] : paare) {
        if (erstes <= 0) continue;
        text += (text.empty() ? "" : "~") + std::to_string(erstes) + '/' + std::to_string(zweites);
    }
    return text;
}

std::vector<std::pair<int, int>> NumberPairListFromText(std::string_view text)
{
    std::vector<std::pair<int, int>> paare;
    for (int i = 1;; ++i) {
        const std::string stueck = SplitPart(text, i, '~');
        if (stueck.empty()) break;
        const int erstes = TextToInt(SplitPart(stueck, 1, '/'));
        const std::string zweites = SplitPart(stueck, 2, '/');
        if (erstes > 0) paare.emplace_back(erstes, zweites.empty() ? 100 : TextToInt(zweites));
    }
    return paare;
}
