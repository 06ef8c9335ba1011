#include "calendar/periodengruppen.h"

#include <algorithm>
#include <cstdint>

#include "base/ascizeilen.h"
#include "calendar/periodennummern.h"

namespace {

// A pass over the periods takes at most this many lines of each.
constexpr std::size_t kZeilenJePass = 4;

bool HatTag(const std::string& zeile, std::string_view tag) { return zeile.starts_with(tag); }

// The lines of the array that begin with the tag, in their order.
std::vector<std::string> ZeilenMitTag(const std::vector<std::string>& zeilen, std::string_view tag)
{
    std::vector<std::string> result;
    for (const std::string& zeile : zeilen) {
        if (HatTag(zeile, tag)) result.push_back(zeile);
    }
    return result;
}

void EntferneTag(std::vector<std::string>& zeilen, std::string_view tag)
{
    std::erase_if(zeilen, [tag](const std::string& zeile) { return HatTag(zeile, tag); });
}

}  // namespace

void CPeriodenGruppen::WriteGroups(Tabelle& tabelle, std::string_view tag, CAsciZeilen& zeilen)
{
    for (;;) {
        std::size_t erste = 0;
        std::vector<std::string> referenz;
        for (; erste < tabelle.size(); ++erste) {
            referenz = ZeilenMitTag(tabelle[erste], tag);
            if (!referenz.empty()) break;
        }
        if (referenz.empty()) return;

        std::vector<std::uint16_t> mitglieder;
        for (std::size_t i = erste; i < tabelle.size(); ++i) {
            if (i != erste && ZeilenMitTag(tabelle[i], tag) != referenz) continue;
            mitglieder.push_back(static_cast<std::uint16_t>(i));
            EntferneTag(tabelle[i], tag);
        }
        std::string gruppe = "PE ," + NummernListeText(mitglieder);
        if (gruppe != m_strLetzteGruppe) zeilen.Zeilen().push_back(gruppe);
        m_strLetzteGruppe = std::move(gruppe);
        for (std::string& zeile : referenz) zeilen.Zeilen().push_back(std::move(zeile));
    }
}

void CPeriodenGruppen::WriteByTags(Tabelle& tabelle, std::string_view ordnung, CAsciZeilen& zeilen)
{
    m_strLetzteGruppe.clear();
    std::size_t anfang = 0;
    while (anfang <= ordnung.size()) {
        std::size_t ende = ordnung.find(',', anfang);
        if (ende == std::string_view::npos) ende = ordnung.size();
        const std::string_view tag = ordnung.substr(anfang, ende - anfang);
        if (!tag.empty()) WriteGroups(tabelle, tag, zeilen);
        anfang = ende + 1;
    }
    for (std::vector<std::string>& rest : tabelle) {
        while (!rest.empty()) {
            if (rest.front().size() < 2) {
                rest.erase(rest.begin());
                continue;
            }
            const std::string tag = rest.front().substr(0, 2);
            WriteGroups(tabelle, tag, zeilen);
        }
    }
}

void CPeriodenGruppen::WriteByPeriod(Tabelle& tabelle, CAsciZeilen& zeilen)
{
    m_strLetzteGruppe.clear();
    const auto uebrig = [&tabelle] {
        return std::any_of(tabelle.begin(), tabelle.end(), [](const auto& z) { return !z.empty(); });
    };
    while (uebrig()) {
        Tabelle pass(tabelle.size());
        std::string tag;
        for (std::size_t p = 0; p < tabelle.size(); ++p) {
            std::vector<std::string>& rest = tabelle[p];
            for (auto zeile = rest.begin(); zeile != rest.end() && pass[p].size() < kZeilenJePass;) {
                if (tag.empty()) tag = zeile->substr(0, std::min<std::size_t>(2, zeile->size()));
                if (!HatTag(*zeile, tag)) {
                    ++zeile;
                    continue;
                }
                pass[p].push_back(std::move(*zeile));
                zeile = rest.erase(zeile);
            }
        }
        if (tag.empty()) {
            // Only empty lines were left; nothing of them is written.
            for (auto& rest : tabelle) rest.clear();
            break;
        }
        WriteGroups(pass, tag, zeilen);
    }
}
