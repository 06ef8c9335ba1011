#include "optimiser/zeitbereichlast.h"

#include <algorithm>
#include <map>
#include <vector>

#include "base/schuljahrbasis.h"
#include "base/zeitbereich.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "optimiser/optkontext.h"

namespace {

constexpr std::size_t kLastBlock = 10;

// The lesson's teachers (not deleted, not ignored, no placeholder) and then
// its classes (not deleted, not ignored), each once.
template <class Fn>
void LastElemente(const CUnt& unt, Fn&& fn)
{
    std::vector<const CElement*> gesehen;
    const auto einmal = [&](const CElement* element) {
        if (element == nullptr || element->IsGeloescht() || element->IsIgnoriert()) return;
        if (std::find(gesehen.begin(), gesehen.end(), element) != gesehen.end()) return;
        gesehen.push_back(element);
        fn(element);
    };
    for (const CLe* le : unt.m_apLe) {
        if (!IsLePlatzhalter(le)) einmal(le);
    }
    for (const CKla* kla : unt.m_apKla) einmal(kla);
}

}  // namespace

CZeitbereichLast& TheZeitbereichLast() { return TheOptKontext().Teil<CZeitbereichLast>(); }

void CZeitbereichLast::Reset(int modus)
{
    m_nZustand = kZurueckgesetzt;
    m_pVersuch = nullptr;
    m_nVersuche = m_nSumme = m_nBesterSchluessel = 0;
    m_pBester = nullptr;
    m_nBesteSumme = -1;
    if ((modus & (kLoeschen | kAufbauen)) != 0) m_Zaehler.clear();
    if ((modus & kLoeschen) != 0) m_nZustand = 0;
    if ((modus & kAufbauen) == 0) return;
    CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
    for (const auto& bereich : schuljahr.m_apZeitbereiche) {
        bereich->MakeCurrent(1);
        for (const auto& unt : TheUntListe().Unterrichte()) {
            const CZeitbereich* eigener = unt->m_pZeitbereich;
            if (eigener == nullptr || (eigener->m_wFlags & CZeitbereich::kImAktuellen) == 0) continue;
            LastElemente(*unt, [&](const CElement* element) { Counter(element, bereich.get(), true)->m_nLast += unt->m_nStunden; });
        }
    }
}

CZeitbereichLast::Paar* CZeitbereichLast::Counter(const CElement* element, const CZeitbereich* bereich, bool anlegen)
{
    auto it = m_Zaehler.find(element);
    if (it == m_Zaehler.end()) {
        if (!anlegen) return nullptr;
        it = m_Zaehler.emplace(element, std::unordered_map<const CZeitbereich*, Paar>(kLastBlock)).first;
    }
    auto paar = it->second.find(bereich);
    if (paar == it->second.end()) {
        if (!anlegen) return nullptr;
        paar = it->second.emplace(bereich, Paar{}).first;
    }
    return &paar->second;
}

void CZeitbereichLast::Save()
{
    for (auto& [element, bereiche] : m_Zaehler) {
        for (auto& [bereich, paar] : bereiche) paar.m_nGespeichert = paar.m_nLast;
    }
}

void CZeitbereichLast::Restore()
{
    for (auto& [element, bereiche] : m_Zaehler) {
        for (auto& [bereich, paar] : bereiche) paar.m_nLast = paar.m_nGespeichert;
    }
}

void CZeitbereichLast::MoveLoad(const CUnt& unt, const CZeitbereich* neu, const CZeitbereich* alt)
{
    LastElemente(unt, [&](const CElement* element) {
        if (Paar* altPaar = Counter(element, alt, false)) altPaar->m_nLast -= unt.m_nStunden;
        Counter(element, neu, true)->m_nLast += unt.m_nStunden;
    });
}

void CZeitbereichLast::Balance()
{
    for (const auto& eintrag : TheUntListe().Unterrichte()) {
        CUnt& unt = *eintrag;
        const auto& alternativen = unt.m_OptDaten.m_Alternativen;
        if (alternativen.size() <= 1 || unt.m_nOffen != unt.m_nStunden) continue;
        const int stunden = unt.m_nStunden;
        const int gewaehlt = unt.m_OptDaten.m_nAlternative;
        std::map<int, long long> summen;
        LastElemente(unt, [&](const CElement* element) {
            int summe = 0;
            int n = 0;
            for (const auto& [schluessel, bereich] : alternativen) {
                if (const Paar* paar = Counter(element, bereich, false)) summe += paar->m_nLast;
                if (schluessel == gewaehlt) summe -= stunden;
                ++n;
            }
            const int durchschnitt = (summe + n / 2) / n;
            for (const auto& [schluessel, bereich] : alternativen) {
                const Paar* paar = Counter(element, bereich, false);
                const int d = paar != nullptr ? paar->m_nLast - durchschnitt - (schluessel == gewaehlt ? stunden : 0)
                                               : -durchschnitt;
                summen[schluessel] += static_cast<long long>(d) * (d < 0 ? -d : d);
            }
        });
        if (summen.empty()) continue;
        auto bester = summen.begin();
        for (auto it = summen.begin(); it != summen.end(); ++it) {
            if (it->second < bester->second) bester = it;
        }
        if (bester->first == gewaehlt) continue;
        CZeitbereich* neu = alternativen.at(bester->first);
        MoveLoad(unt, neu, unt.m_OptDaten.m_pAlternative);
        unt.m_OptDaten.m_nAlternative = bester->first;
        unt.m_OptDaten.m_pAlternative = neu;
    }
}
