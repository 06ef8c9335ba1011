// The period group of a class, teacher or room: entering copies for the
// periods, loading one into the list element, tidying and emptying.
//
// The list element stands in its element list, which owns it; the group owns
// its copies. Where the group has to make a list element itself (a group
// without one), it keeps that element until it is emptied.

#include "model/elperioden.h"

#include <algorithm>

#include "base/periodenzahl.h"
#include "model/element.h"
#include "model/periodenverw.h"
#include "model/stpel.h"

namespace {

void MarkiereGeloescht(CElement& element) { element.m_nFlags2 |= CElement::kGeloescht; }

bool IstLebendig(const CElement* element) { return element != nullptr && !element->IsGeloescht(); }

// A new, empty element of the kind; a plain timetable element when the kind
// has no class of its own.
std::unique_ptr<CElement> NeuesElement(char art)
{
    std::unique_ptr<CElement> element = NewStpEl(art);
    if (element == nullptr) element = std::make_unique<CStpEl>();
    return element;
}

}  // namespace

CElPeriodenGruppen* PeriodenGruppen(char art) { return ThePeriodenVerw().GetGruppen(art); }

void CElPerioden::Verbinde(CElement* element, int periode)
{
    if (auto* stpEl = dynamic_cast<CStpEl*>(element)) {
        stpEl->m_pPerioden = this;
        stpEl->m_nPeriode = static_cast<std::uint8_t>(periode);
    }
}

CElPerioden::CElPerioden() : m_aEintraege(static_cast<std::size_t>(std::max(GetPeriodenZahl(), 1))) {}

CElPerioden::~CElPerioden() { Leeren(0); }

CElement* CElPerioden::GetEintrag(int periode) const
{
    if (periode < 0 || static_cast<std::size_t>(periode) >= m_aEintraege.size()) return nullptr;
    return m_aEintraege[static_cast<std::size_t>(periode)].m_pKopie;
}

bool CElPerioden::BesitztKopie(const CElement* kopie) const
{
    return std::any_of(m_apKopien.begin(), m_apKopien.end(), [kopie](const auto& k) { return k.get() == kopie; });
}

void CElPerioden::ErzeugeListenElement(const CElement& modell)
{
    if (m_pListenElement != nullptr) return;
    if (modell.m_cArt != 'K' && modell.m_cArt != 'L' && modell.m_cArt != 'R') return;
    m_pEigenesListenElement = NewStpEl(modell.m_cArt);
    m_pListenElement = m_pEigenesListenElement.get();
}

void CElPerioden::SetKopie(std::unique_ptr<CElement> kopie, int periode, int flags)
{
    CElement* roh = kopie.get();
    if (roh != nullptr && roh != m_pListenElement && !BesitztKopie(roh)) m_apKopien.push_back(std::move(kopie));
    SetKopie(roh, periode, flags);
}

void CElPerioden::SetKopie(CElement* kopie, int periode, int flags)
{
    if (periode < 0) return;
    if (static_cast<std::size_t>(periode) >= m_aEintraege.size()) m_aEintraege.resize(static_cast<std::size_t>(periode) + 1);
    CElPeriodenEintrag& eintrag = m_aEintraege[static_cast<std::size_t>(periode)];

    if (kopie != nullptr && kopie == m_pListenElement) {
        if (eintrag.m_pKopie != nullptr) {
            // The period keeps its copy; the list element is only linked.
            Verbinde(kopie, periode);
            return;
        }
        // The list element stays in its element list; the period gets a copy
        // of its own filled from it, owned by the group.
        std::unique_ptr<CElement> neu = NeuesElement(kopie->m_cArt);
        neu->CopyFrom(*kopie, 0);
        kopie = neu.get();
        m_apKopien.push_back(std::move(neu));
    }

    if (!IstLebendig(kopie)) {
        if ((flags & kListenElementLassen) == 0) {
            if (m_pListenElement == nullptr) {
                m_pEigenesListenElement = std::make_unique<CStpEl>();
                m_pListenElement = m_pEigenesListenElement.get();
            }
            MarkiereGeloescht(*m_pListenElement);
            Verbinde(m_pListenElement, periode);
        }
        eintrag.m_pKopie = nullptr;
        return;
    }

    eintrag.m_pKopie = kopie;
    Verbinde(kopie, periode);
    if (kopie->m_nNummer != 0 && m_nNummer == 0) m_nNummer = kopie->m_nNummer;
    if (kopie->m_nNummer == 0) kopie->m_nNummer = m_nNummer;
    if (m_pListenElement == nullptr) ErzeugeListenElement(*kopie);
    if ((flags & kListenElementLassen) == 0 && m_pListenElement != nullptr) {
        m_pListenElement->CopyFrom(*kopie, 0);
        Verbinde(m_pListenElement, periode);
    }
    if (!BesitztKopie(kopie)) {
        // A copy the group let go of comes back.
        const auto stelle = std::find_if(m_apAbgelegt.begin(), m_apAbgelegt.end(), [kopie](const auto& k) { return k.get() == kopie; });
        if (stelle != m_apAbgelegt.end()) {
            m_apKopien.push_back(std::move(*stelle));
            m_apAbgelegt.erase(stelle);
        }
    }
}

CElement* CElPerioden::GetKopie(int periode)
{
    if (periode < 0) return nullptr;
    if (m_pListenElement == nullptr) {
        m_pEigenesListenElement = std::make_unique<CStpEl>();
        m_pListenElement = m_pEigenesListenElement.get();
    }
    if (periode != m_nGeladen) {
        CElement* kopie = GetEintrag(periode);
        if (!IstLebendig(kopie)) {
            MarkiereGeloescht(*m_pListenElement);
        } else if (kopie != m_pListenElement) {
            m_pListenElement->CopyFrom(*kopie, 0);
        }
        m_nGeladen = periode;
        Verbinde(m_pListenElement, periode);
    }
    return m_pListenElement;
}

int CElPerioden::ZaehlePerioden(const CElement* kopie) const
{
    if (!IstLebendig(kopie)) return 1;
    return static_cast<int>(std::count_if(m_aEintraege.begin(), m_aEintraege.end(), [kopie](const CElPeriodenEintrag& e) { return e.m_pKopie == kopie; }));
}

void CElPerioden::Aufraeumen()
{
    std::vector<std::unique_ptr<CElement>> geordnet;
    const auto nimm = [this, &geordnet](const CElement* kopie) {
        const auto stelle = std::find_if(m_apKopien.begin(), m_apKopien.end(), [kopie](const auto& k) { return k.get() == kopie; });
        if (stelle == m_apKopien.end() || *stelle == nullptr) return;
        geordnet.push_back(std::move(*stelle));
    };
    for (const CElPeriodenEintrag& eintrag : m_aEintraege) {
        if (eintrag.m_pKopie != nullptr) nimm(eintrag.m_pKopie);
    }
    // What no entry uses any more stays alive, out of the copy list.
    for (auto& rest : m_apKopien) {
        if (rest != nullptr) m_apAbgelegt.push_back(std::move(rest));
    }
    // Deleted copies go behind the others, keeping their order.
    std::stable_partition(geordnet.begin(), geordnet.end(), [](const auto& k) { return !k->IsGeloescht(); });
    m_apKopien = std::move(geordnet);
}

void CElPerioden::Leeren(int /*flags*/)
{
    // The copies the group owns go with it in any case, so the flag that
    // asks for them changes nothing here. A list element that stands in an
    // element list is not touched: the list may be gone already.
    m_pListenElement = nullptr;
    m_pEigenesListenElement.reset();
    m_aEintraege.clear();
    m_apKopien.clear();
    m_apAbgelegt.clear();
    m_nGeladen = kKeinePeriode;
}

std::vector<CElement*> ElementUndKopien(CStpEl& element)
{
    std::vector<CElement*> alle{&element};
    if (element.m_pPerioden == nullptr) return alle;
    for (const std::unique_ptr<CElement>& kopie : element.m_pPerioden->m_apKopien) {
        if (kopie != nullptr && std::ranges::find(alle, kopie.get()) == alle.end()) alle.push_back(kopie.get());
    }
    return alle;
}

void SyncPeriodenKopien(CElPeriodenGruppen& gruppen, int periode)
{
    if (periode < 0) return;
    for (const auto& gruppe : gruppen) {
        CElement* element = gruppe != nullptr ? gruppe->m_pListenElement : nullptr;
        if (element == nullptr || element->IsGeloescht() || gruppe->GetEintrag(periode) != nullptr) continue;
        gruppe->SetKopie(element, periode, CElPerioden::kListenElementLassen);
    }
}
