#include "grid/untnrwahl.h"

#include <algorithm>
#include <cctype>

#include "model/alias.h"
#include "model/daten.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untliste.h"

namespace {

constexpr int kUnwTab = 9;
constexpr int kUnwEnter = 13;
constexpr int kUnwBildAuf = 33;
constexpr int kUnwBildAb = 34;
constexpr int kUnwAuf = 38;
constexpr int kUnwAb = 40;

// The group `schritte` steps away in the list of lesson groups (0 the
// first, 999 the last), stopping at the ends; the group itself when it is
// not in the list.
CUntFolg* UnwNaechsteGruppe(CUntFolg* gruppe, int schritte)
{
    const auto& gruppen = TheDaten().m_apUntFolgen;
    if (gruppen.empty()) return gruppe;
    const auto letzte = static_cast<int>(gruppen.size()) - 1;
    int index = 0;
    if (schritte == 0) {
        index = 0;
    } else if (schritte >= 999) {
        index = letzte;
    } else {
        const auto it = std::find_if(gruppen.begin(), gruppen.end(), [gruppe](const auto& g) { return g.get() == gruppe; });
        if (it == gruppen.end()) return gruppe;
        index = std::clamp(static_cast<int>(it - gruppen.begin()) + schritte, 0, letzte);
    }
    return gruppen[static_cast<std::size_t>(index)].get();
}

std::string UnwNormiert(std::string_view name)
{
    std::string text;
    for (const char c : name) {
        if (c != ' ') text += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

// The lesson group of that name: an exact match first, else one whose name
// matches without regard to case and blanks; "." never matches.
CUntFolg* UnwGruppeNachName(std::string_view name)
{
    if (name.empty() || name == ".") return nullptr;
    const auto& gruppen = TheDaten().m_apUntFolgen;
    for (const auto& gruppe : gruppen) {
        if (gruppe->m_strName == name) return gruppe.get();
    }
    const std::string gesucht = UnwNormiert(name);
    for (const auto& gruppe : gruppen) {
        if (gruppe->m_strName != "." && UnwNormiert(gruppe->m_strName) == gesucht) return gruppe.get();
    }
    return nullptr;
}

// The lesson a text names: digits its number, else an alias of the current
// period.
CUnt* UnwUntNachText(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return nullptr;
    if (std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        if (text.size() > 9) return nullptr;  // no lesson has such a number
        int nummer = 0;
        for (const char c : text) nummer = nummer * 10 + (c - '0');
        return nummer == 0 ? nullptr : TheUntListe().FindByNr(nummer, 0);
    }
    return FindUntByAlias(text, CAliasIter::kAktuellePeriode);
}

}  // namespace

std::optional<int> UntNrSchritt(int taste, bool umschaltOderStrg)
{
    switch (taste) {
    case kUnwBildAuf:
        if (umschaltOderStrg) return std::nullopt;
        return -10;
    case kUnwBildAb:
        return umschaltOderStrg ? 999 : 10;
    case kUnwAuf:
        return umschaltOderStrg ? -10 : -1;
    case kUnwAb:
        return umschaltOderStrg ? 10 : 1;
    case kUnwTab:
    case kUnwEnter:
    default:
        return std::nullopt;
    }
}

bool CUntNrWahl::Schritt(int schritte)
{
    if (m_pGruppe != nullptr) {
        CUntFolg* neu = UnwNaechsteGruppe(m_pGruppe, schritte);
        if (neu == m_pGruppe) return false;
        m_pGruppe = neu;
        return true;
    }
    const int filter = (m_nFlags & kOhneAusgesetzte) != 0 ? CUntListe::kNachbarAktiv | CUntListe::kNachbarMitSchuelern
                                                          : CUntListe::kNachbarAktiv;
    CUnt* neu = FindNaechsteUnt(m_pUnt, schritte, filter);
    if (neu == m_pUnt) return false;
    m_pUnt = neu;
    return true;
}

void CUntNrWahl::Parse(std::string_view text)
{
    if ((m_nFlags & kKursband) != 0) {
        CUntFolg* gruppe = UnwGruppeNachName(text);
        if (gruppe != nullptr && gruppe->m_cArt == CUntFolg::kKursband && !gruppe->m_apUnterrichte.empty()) {
            m_pGruppe = gruppe;
            m_pUnt = gruppe->m_apUnterrichte.front();
            return;
        }
    }
    m_pGruppe = nullptr;
    if (CUnt* unt = UnwUntNachText(text)) m_pUnt = unt;
}

std::string CUntNrWahl::Text() const
{
    if (m_pGruppe != nullptr) return m_pGruppe->m_strName;
    if (m_pUnt != nullptr) return std::to_string(m_pUnt->m_nNummer);
    return {};
}
