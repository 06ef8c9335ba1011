#include "model/untgruppe.h"

#include <algorithm>
#include <memory>

#include "base/meldung.h"
#include "base/zeigermenge.h"
#include "model/daten.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "base/zahlen.h"

namespace {


// The position where the trailing digits of the name begin (the end when
// there are none).
std::size_t ZiffernAnfang(std::string_view name)
{
    std::size_t anfang = name.size();
    while (anfang > 0 && IstZiffer(name[anfang - 1])) --anfang;
    return anfang;
}

// Another group of the same kind, not deleted, has the name.
bool NameVergeben(const CUntFolg& gruppe, const std::string& name)
{
    const auto& gruppen = TheDaten().m_apUntFolgen;
    return std::any_of(gruppen.begin(), gruppen.end(), [&](const auto& andere) {
        return andere.get() != &gruppe && !andere->IsGeloescht() && andere->m_cArt == gruppe.m_cArt &&
               andere->m_strName == name;
    });
}

// The teacher counts for the conflicts of a group.
bool EchterLehrer(const CLe* le) { return le != nullptr && (le->m_nLeFlagsA & CLe::kPlatzhalter) == 0; }

}  // namespace

// ---- The group's tests -------------------------------------------------------

bool CUntFolg::HatKlaIndex(int index) const
{
    return index <= 0 || std::find(m_aKlassen.begin(), m_aKlassen.end(), index) != m_aKlassen.end();
}

bool CUntFolg::HatKlasse(const CKla* kla) const
{
    if (kla == nullptr) return true;
    return std::any_of(m_apUnterrichte.begin(), m_apUnterrichte.end(), [kla](const CUnt* unt) {
        return unt != nullptr && std::find(unt->m_apKla.begin(), unt->m_apKla.end(), kla) != unt->m_apKla.end();
    });
}

int CUntFolg::IndexOf(const CUnt* unt) const
{
    const auto it = std::find(m_apUnterrichte.begin(), m_apUnterrichte.end(), unt);
    return it == m_apUnterrichte.end() ? -1 : static_cast<int>(it - m_apUnterrichte.begin());
}

bool CUntFolg::AddUnt(CUnt* unt)
{
    if (unt == nullptr || IndexOf(unt) >= 0) return false;
    m_apUnterrichte.push_back(unt);
    return true;
}

int CUntFolg::CheckUnt(const CUnt* unt) const
{
    if (unt == nullptr) return 0;
    for (const CUnt* andere : m_apUnterrichte) {
        if (andere == nullptr || andere == unt || !unt->OverlapsDates(andere, CUnt::kUeberlappAktuell)) continue;
        const bool gemeinsamerLehrer = std::any_of(unt->m_apLe.begin(), unt->m_apLe.end(), [andere](const CLe* le) {
            return EchterLehrer(le) && PtrArrayContains(andere->m_apLe, const_cast<CLe*>(le));
        });
        if (gemeinsamerLehrer) return -1;
        if (unt->m_pSchueler != nullptr && andere->m_pSchueler != nullptr && StudentKollision(*unt, *andere) != nullptr) {
            return -2;
        }
    }
    return 0;
}

// ---- Groups by name ------------------------------------------------------------

CUntFolg* FindUntGruppe(std::string_view name, char art)
{
    for (const auto& gruppe : TheDaten().m_apUntFolgen) {
        if (gruppe->IsGeloescht() || (art != ' ' && gruppe->m_cArt != art)) continue;
        if (gruppe->m_strName == name) return gruppe.get();
    }
    return nullptr;
}

int SplitNummer(std::string_view name, int& nummer)
{
    nummer = 0;
    const std::size_t anfang = ZiffernAnfang(name);
    const std::size_t ziffern = name.size() - anfang;
    if (ziffern == 0 || anfang == 0 || name[anfang - 1] != '_') return 0;
    if (ziffern >= 2) {
        for (std::size_t i = anfang; i < name.size(); ++i) nummer = nummer * 10 + (name[i] - '0');
    }
    return static_cast<int>(anfang);
}

CUntFolg* NewUntGruppe(char art, std::string_view name)
{
    auto& gruppen = TheDaten().m_apUntFolgen;
    auto gruppe = std::make_unique<CUntFolg>(art);
    if (!name.empty()) {
        gruppe->m_strName = name;
    } else {
        const char buchstabe = art == '1' || art == '3' ? 'G' : 'C';
        gruppe->m_strName = buchstabe + std::to_string(gruppen.size());
    }
    while (FindUntGruppe(gruppe->m_strName, art) != nullptr) {
        std::string& text = gruppe->m_strName;
        const std::size_t anfang = ZiffernAnfang(text);
        long long nummer = 0;
        for (std::size_t i = anfang; i < text.size(); ++i) nummer = nummer * 10 + (text[i] - '0');
        text = text.substr(0, anfang) + std::to_string(nummer + 1);
    }
    gruppen.push_back(std::move(gruppe));
    return gruppen.back().get();
}

int MakeGruppenNamenEindeutig()
{
    int umbenannt = 0;
    for (const auto& gruppe : TheDaten().m_apUntFolgen) {
        if (gruppe->IsGeloescht() || !NameVergeben(*gruppe, gruppe->m_strName)) continue;
        int nummer = 0;
        const int position = SplitNummer(gruppe->m_strName, nummer);
        std::string basis = position > 0 ? gruppe->m_strName.substr(0, static_cast<std::size_t>(position))
                                         : gruppe->m_strName;
        if (!basis.ends_with('_')) basis += '_';
        int zaehler = 1;
        do {
            gruppe->m_strName = basis + std::to_string(zaehler++);
        } while (NameVergeben(*gruppe, gruppe->m_strName));
        ++umbenannt;
    }
    if (umbenannt > 0) ShowMeldung(-(40075 * 100 + 3));
    return umbenannt;
}
