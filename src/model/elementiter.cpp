#include "model/elementiter.h"

#include <string>
#include <vector>

#include "base/kennbuchstaben.h"
#include "base/textrand.h"
#include "base/periodenzahl.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/periodenverw.h"

namespace {

bool HatPeriodenKopien(char art)
{
    return art == 'K' || art == 'L' || art == 'R';
}

}  // namespace

void CElementIter::Init(char art, int periode, int flags)
{
    m_cArt = art;
    m_nPeriode = periode;
    m_nFlags = flags;
    m_nPosition = 0;
    m_pListe = nullptr;
    m_pPerioden = nullptr;
    m_bGebunden = true;
    if (GetPeriodenZahl() < 2 || !HatPeriodenKopien(art)) m_nPeriode = -1;
    CPeriodenVerw& verw = ThePeriodenVerw();
    if (m_nPeriode == -1) {
        m_pListe = TheDaten().GetListe(art);
        if ((m_nFlags & kPeriodeDerKopie) != 0) m_nPeriode = verw.m_nAktivIndex;
    } else if ((m_nFlags & kPeriodeDerKopie) != 0) {
        m_pListe = TheDaten().GetListe(art);
    } else {
        // The copies must hold what the active period's list elements show.
        verw.Wechseln(verw.m_pAktivePeriode, nullptr, 0);
        m_pPerioden = PeriodenGruppen(art);
    }
}

int CElementIter::AnzahlEintraege() const
{
    if (m_pPerioden != nullptr) return static_cast<int>(m_pPerioden->size());
    return m_pListe != nullptr ? m_pListe->GetSize() : 0;
}

CElement* CElementIter::Eintrag(int position) const
{
    if (m_pPerioden == nullptr) return m_pListe->GetAt(position);
    const CElPerioden* gruppe = (*m_pPerioden)[static_cast<std::size_t>(position)].get();
    CElement* kopie = gruppe != nullptr ? gruppe->GetEintrag(m_nPeriode) : nullptr;
    return kopie != nullptr && !kopie->IsGeloescht() ? kopie : nullptr;
}

bool CElementIter::Qualifiziert(CElement& element) const
{
    if (element.IsGeloescht()) {
        bool behalten = (m_nFlags & kAlleGeloeschten) != 0;
        if ((m_nFlags & kPeriodeDerKopie) != 0) {
            const CElement* kopie = element.GetPeriodEl(m_nPeriode, 0);
            behalten = behalten || (kopie != nullptr && !kopie->IsGeloescht());
        } else {
            behalten = behalten || (m_nFlags & kGeloeschte) != 0;
        }
        if (!behalten) return false;
    }
    if ((m_nFlags & kOhneIgnorierte) != 0 && element.IsIgnoriert()) return false;
    return element.m_strName != ".";
}

CElement* CElementIter::ErstesEl(int* anzahl)
{
    if (!m_bGebunden) Init(m_cArt, m_nPeriode, m_nFlags);
    m_nPosition = 0;
    if (anzahl != nullptr) *anzahl = AnzahlEintraege();
    return NaeEl();
}

CElement* CElementIter::NaeEl()
{
    if (!m_bGebunden) Init(m_cArt, m_nPeriode, m_nFlags);
    const int anzahl = AnzahlEintraege();
    while (m_nPosition < anzahl) {
        CElement* element = Eintrag(m_nPosition++);
        if (element != nullptr && Qualifiziert(*element)) return element;
    }
    return nullptr;
}

CElement* CElementIter::FindText(std::string_view text)
{
    text = Getrimmt(text);
    if (text.empty()) return nullptr;
    const std::string gross = MakeUpperNational(text);
    const bool exakt = (m_nFlags & kExakt) != 0;
    CElement* ohneFall = nullptr;
    std::vector<CElement*> kandidaten;
    for (CElement* element = ErstesEl(); element != nullptr; element = NaeEl()) {
        const std::string& name = element->m_strName;
        if (name == text) return element;
        if (exakt) {
            if ((m_nFlags & kExaktOhneFall) != 0 && MakeUpperNational(name) == gross) ohneFall = element;
            continue;
        }
        if (name.size() < text.size() || MakeUpperNational(name.substr(0, text.size())) != gross) continue;
        if (name.compare(0, text.size(), text) == 0) {
            kandidaten.insert(kandidaten.begin(), element);
        } else {
            kandidaten.push_back(element);
        }
    }
    if (exakt) return ohneFall;
    return kandidaten.empty() ? nullptr : kandidaten.front();
}
