#include "model/daten.h"

#include <string>
#include <utility>

#include "base/kennbuchstaben.h"
#include "base/meldung.h"
#include "base/texttabelle.h"
#include "model/untliste.h"

namespace {

struct ListenArt {
    char art;
    int textNr;     // the text that names the kind
    int position;   // the list's place in CDaten's list
};

// The lists in the order they are made at start-up; `position` puts them in
// the order CDaten keeps them (M F H G K L R S U = T W I E C), which the
// data file, the views and every walk over the kinds rely on.
constexpr ListenArt kListen[] = {
    {'M', 6028, 0},   {'=', 6027, 9},   {'F', 6023, 1},   {'H', 6025, 2},  {'G', 16002, 3},
    {'K', 6020, 4},   {'L', 6021, 5},   {'T', 6019, 10},  {'W', 6017, 11}, {'I', 6026, 12},
    {'E', 23401, 13}, {'C', 23400, 14}, {'R', 6022, 6},   {'U', 6024, 8},  {'S', 16001, 7},
};

constexpr int kTextNameMehrfach = 7;   // "Name wurde mehrmals definiert"
constexpr int kTextNameWaehlen = 9;    // "Geben Sie im folgenden an welchen Namen Sie meinen"
constexpr int kMeldungKurzname = 2;    // "Kurzname nicht definiert"

struct Kandidat {
    CElement* element;
    const CElListe* liste;
};

// One pass of FindElement: the element each list's `finde` gives.
template <class Finde>
std::vector<Kandidat> SucheKandidaten(const CDaten& daten, std::string_view arten, Finde finde)
{
    std::vector<Kandidat> kandidaten;
    for (std::size_t i = 0; i < arten.size(); ++i) {
        if (i > 0 && arten[i] == arten[0]) continue;
        CElListe* liste = daten.GetListe(arten[i]);
        if (liste == nullptr) continue;
        if (CElement* element = finde(*liste)) kandidaten.push_back({element, liste});
    }
    return kandidaten;
}

// The user chooses among several elements of the same name: the first
// kind answered with Yes.
CElement* Waehlen(std::string_view name, const std::vector<Kandidat>& kandidaten)
{
    std::string text(name);
    text += '\n';
    text += LinguaText(kTextNameMehrfach);
    text += ". ";
    text += LinguaText(kTextNameWaehlen);
    text += '.';
    ShowMeldungText(text, MB_ICONINFORMATION);
    for (const Kandidat& kandidat : kandidaten) {
        if (ShowMeldungText(LinguaText(kandidat.liste->m_nTextNr), MB_YESNO | MB_ICONQUESTION) == IDYES) {
            return kandidat.element;
        }
    }
    return nullptr;
}

}  // namespace

CDaten::CDaten()
{
    m_apListen.resize(std::size(kListen));
    for (const ListenArt& liste : kListen) {
        auto& platz = m_apListen[static_cast<std::size_t>(liste.position)];
        if (liste.art == 'U') {
            platz = std::make_unique<CUntListe>(liste.art, liste.textNr);
        } else {
            platz = std::make_unique<CElListe>(liste.art, liste.textNr);
        }
    }
    // The first list of each kind, for GetListe.
    for (std::size_t i = m_apListen.size(); i-- > 0;) {
        m_aListeNachArt[static_cast<unsigned char>(m_apListen[i]->m_cArt)] = static_cast<std::uint8_t>(i + 1);
    }
}

CDaten::~CDaten() = default;

CElListe* CDaten::GetListe(char art, int* index) const
{
    // Found through the table of kinds; a list that took another kind
    // since is looked for in the list of lists.
    if (const std::size_t platz = m_aListeNachArt[static_cast<unsigned char>(art)];
        platz != 0 && platz <= m_apListen.size() && m_apListen[platz - 1]->m_cArt == art) {
        if (index != nullptr) *index = static_cast<int>(platz - 1);
        return m_apListen[platz - 1].get();
    }
    for (std::size_t i = 0; i < m_apListen.size(); ++i) {
        if (m_apListen[i]->m_cArt == art) {
            if (index != nullptr) *index = static_cast<int>(i);
            return m_apListen[i].get();
        }
    }
    if (index != nullptr) *index = static_cast<int>(m_apListen.size());
    return nullptr;
}

void CDaten::ResolveAllRefs()
{
    for (const auto& liste : m_apListen) liste->ResolveRefs();
}

CElement* CDaten::FindElement(std::string_view name, std::string_view arten, int flags)
{
    if (name.empty()) return nullptr;
    const bool geloeschte = (flags & kFindGeloeschte) != 0;
    // Byte for byte through the list's own look-up (a name index, while
    // one lives, answers it without a walk), then in national upper case.
    const int exakt = CElListe::kNameStill | (geloeschte ? CElListe::kNameGeloeschte : 0);
    std::vector<Kandidat> kandidaten =
        SucheKandidaten(*this, arten, [&](CElListe& liste) { return liste.FindByName(name, exakt); });
    if (kandidaten.empty() && (flags & kFindExakt) == 0) {
        const std::string gross = MakeUpperNational(name);
        kandidaten = SucheKandidaten(*this, arten, [&](const CElListe& liste) -> CElement* {
            for (const auto& element : liste.Elemente()) {
                if (geloeschte || !element->IsGeloescht()) {
                    if (MakeUpperNational(element->m_strName) == gross) return element.get();
                }
            }
            return nullptr;
        });
    }
    CElement* gefunden = nullptr;
    if (kandidaten.size() == 1) {
        gefunden = kandidaten.front().element;
    } else if (kandidaten.size() > 1) {
        gefunden = Waehlen(name, kandidaten);
    }
    if (gefunden == nullptr && (flags & kFindMeldung) != 0) ShowMeldung(kMeldungKurzname, name);
    return gefunden;
}

void CDaten::UpdateStpElWerte()
{
    for (const char art : {'K', 'L', 'R'}) {
        if (CElListe* liste = GetListe(art)) liste->BerechneStunden();
    }
}

void CDaten::StripLeAttribute()
{
    if (CElListe* lehrer = GetListe('L')) lehrer->EntferneMerkmaleQ6();
}

