// The accessor base: finding and creating the model element of a row, the
// per-term copies of classes, teachers and rooms, and the comparisons of
// elements and rows.

#include <algorithm>

#include "base/logdatei.h"
#include "base/meldung.h"
#include "base/periodenzahl.h"
#include "database/dbelement0.h"
#include "database/dbsitzung.h"
#include "database/dbtab.h"
#include "database/dbvergleich.h"
#include "model/aktuelleperiode.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/elperioden.h"
#include "model/le.h"
#include "model/stpel.h"

namespace {


bool IstPlatzhalter(const std::string& name) { return name.empty() || name == "."; }

// The placeholder teacher of that name the load made here and no row holds
// yet: another user's row of it becomes this one, not a second teacher.
CElement* UngespeicherterLehrer(CElListe& liste, const std::string& name)
{
    for (const auto& element : liste.Elemente()) {
        const auto* le = dynamic_cast<const CLe*>(element.get());
        if (le != nullptr && le->m_bNachLadenAngelegt && le->m_nNummer == 0 && le->m_strName == name) return element.get();
    }
    return nullptr;
}

}  // namespace

CElListe* CDbTab::ListeDesCodes(int tabCode) const
{
    if (tabCode == m_nTabCode && m_pListe != nullptr) return m_pListe;
    const CDbTab* tab = m_Sitzung.FindTab(tabCode);
    return tab != nullptr ? tab->GetListe() : nullptr;
}

CElement* CDbTab::ElementDesCodes(int tabCode, std::int32_t id, int flags) const
{
    const CElListe* liste = ListeDesCodes(tabCode);
    return liste != nullptr ? liste->FindByNr(id, flags) : nullptr;
}

CElement* CDbTab::FindElement(int tabCode, std::int32_t id, std::int32_t term)
{
    const CElListe* liste = ListeDesCodes(tabCode);
    if (liste == nullptr) return nullptr;
    CElement* element = liste->FindByNr(id, 1);
    if (element != nullptr && liste->HatPeriodenGruppen()) element = element->GetPeriodEl(std::max(term - 1, 0), 0);
    return element;
}

int CDbTab::CollectTermCopies(int tabCode, std::int32_t id, std::vector<CElement*>& result)
{
    result.clear();
    const CElListe* liste = ListeDesCodes(tabCode);
    CElement* element = liste != nullptr ? liste->FindByNr(id, 1) : nullptr;
    if (element == nullptr) return 0;
    const CElPerioden* gruppe = liste->HatPeriodenGruppen() ? PeriodenGruppe(element) : nullptr;
    if (gruppe == nullptr) {
        if (!element->IsGeloescht()) result.push_back(element);
        return static_cast<int>(result.size());
    }
    for (const CElPeriodenEintrag& eintrag : gruppe->m_aEintraege) {
        CElement* kopie = eintrag.m_pKopie;
        if (kopie != nullptr && !kopie->IsGeloescht() && std::ranges::find(result, kopie) == result.end())
            result.push_back(kopie);
    }
    CElement* basis = gruppe->m_pListenElement != nullptr ? gruppe->m_pListenElement : element;
    if (std::ranges::find(result, basis) == result.end()) result.push_back(basis);
    return static_cast<int>(result.size());
}

CElement* CDbTab::FindMemElement(const CDbElement0& satz)
{
    if (IsPerTerm()) return FindElement(m_nTabCode, satz.m_Id, satz.m_TERM_ID);
    return m_pListe != nullptr ? m_pListe->FindByNr(satz.m_Id, 0) : nullptr;
}

CElement* CDbTab::FindOwnerElement(const CDbElement0& satz)
{
    m_pCurOwner = m_Sitzung.FindTab(satz.m_Type);
    if (m_pCurOwner == nullptr) return nullptr;
    CElement* element = m_pCurOwner->FindElement(satz.m_Type, satz.m_Id, satz.m_TERM_ID);
    m_pCurOwner->SetCurrentElement(element);
    return element;
}

bool CDbTab::ReadSatz()
{
    m_bZeilenFlag = false;
    if (m_pListe != nullptr && !CreateMemCElement()) return false;
    return true;
}

bool CDbTab::ReadSatzFields()
{
    if (!ReadSatz()) return false;
    if (CDbElement0* satz = Satz()) ExchangeFields(*satz, kSatzZuElement);
    return true;
}

bool CDbTab::CreateMemCElement()
{
    SetCurrentElement(nullptr);
    const CDbElement0* satz = Satz();
    if (satz == nullptr || m_pListe == nullptr) return false;
    // A placeholder row carries no element.
    if (satz->m_bName && IstPlatzhalter(satz->m_Name)) return false;

    const char art = GetArt();
    CElement* gefunden = m_pListe->FindByNr(satz->m_Id, 1);
    CElement* element = gefunden;
    if (element != nullptr && IsPerTerm()) element = element->GetPeriodEl(std::max(satz->m_TERM_ID - 1, 0), 0);
    if (element == nullptr && gefunden == nullptr && art == 'L' && satz->m_bName) {
        element = UngespeicherterLehrer(*m_pListe, satz->m_Name);
    }
    if (element == nullptr) {
        m_pNeuesElement = CElListe::NewElement(art);
        if (m_pNeuesElement == nullptr) return false;
        m_pNeuesElement->Reset();
        element = m_pNeuesElement.get();
        m_bModelChanged = true;
        // A further term of an element already loaded joins its container,
        // even where the term carries another name.
        auto* neu = dynamic_cast<CStpEl*>(element);
        if (neu != nullptr && gefunden != nullptr) neu->m_pPerioden = PeriodenGruppe(gefunden);
    }
    SetCurrentElement(element);
    CopySatzToElement(art);

    if (IsPerTerm() && dynamic_cast<CStpEl*>(element) != nullptr) {
        MakeTermCopy();
    } else if (m_pNeuesElement != nullptr) {
        m_pListe->Add(std::move(m_pNeuesElement));
    }
    // What neither the list nor a container took stays alive here.
    if (m_pNeuesElement != nullptr) m_apOwned.push_back(std::move(m_pNeuesElement));

    if (m_Sitzung.m_State != CDbSitzung::kAnmelden && m_pCurElement != nullptr) {
        WriteLogLine("User:" + m_Sitzung.m_strUser + " CreateMemCElement            " + m_pCurElement->m_strName);
    }
    return true;
}

void CDbTab::MakeTermCopy()
{
    auto* element = dynamic_cast<CStpEl*>(m_pCurElement);
    const CDbElement0* satz = Satz();
    if (element == nullptr || satz == nullptr || m_pListe == nullptr) return;
    const char art = GetArt();
    const int perioden = GetPeriodenZahl();

    // 1. The element's container, made when it has none.
    CElPerioden* gruppe = element->m_pPerioden != nullptr ? element->m_pPerioden : element->FindPeriodLink();
    if (gruppe == nullptr) {
        CElPeriodenGruppen* gruppen = m_pListe->m_pPeriodenGruppen;
        if (gruppen == nullptr) return;
        m_bModelChanged = true;
        gruppen->push_back(std::make_unique<CElPerioden>());
        gruppe = gruppen->back().get();
        gruppe->m_aEintraege.resize(static_cast<std::size_t>(std::max(perioden, 1)));
        std::unique_ptr<CElement> basis = CElListe::NewElement(art);
        basis->Reset();
        basis->CopyFrom(*element, 0);
        basis->SetGeloescht(true);
        auto* basisStp = dynamic_cast<CStpEl*>(basis.get());
        if (basisStp != nullptr) basisStp->m_pPerioden = gruppe;
        gruppe->m_pListenElement = basis.get();
        gruppe->m_nNummer = satz->m_Id;
        m_pListe->Add(std::move(basis));
    }

    // 2. The row's term.
    const int term = perioden <= 1 ? 0 : std::max(satz->m_TERM_ID - 1, 0);
    element->m_nPeriode = static_cast<std::uint8_t>(term);
    element->m_nNummer = satz->m_Id;
    element->m_pPerioden = gruppe;
    if (static_cast<std::size_t>(term) >= gruppe->m_aEintraege.size()) gruppe->m_aEintraege.resize(static_cast<std::size_t>(term) + 1);
    CElPeriodenEintrag& eintrag = gruppe->m_aEintraege[static_cast<std::size_t>(term)];
    CElement* basis = gruppe->m_pListenElement;

    // 3. The copy of the term.
    if (eintrag.m_pKopie == nullptr) {
        if (element == basis) {
            std::unique_ptr<CElement> kopie = CElListe::NewElement(art);
            kopie->CopyFrom(*element, 0);
            if (auto* kopieStp = dynamic_cast<CStpEl*>(kopie.get())) {
                kopieStp->m_pPerioden = gruppe;
                kopieStp->m_nPeriode = static_cast<std::uint8_t>(term);
            }
            eintrag.m_pKopie = kopie.get();
            gruppe->m_apKopien.push_back(std::move(kopie));
            m_bModelChanged = true;
        } else {
            eintrag.m_pKopie = element;
            if (m_pNeuesElement.get() == element) gruppe->m_apKopien.push_back(std::move(m_pNeuesElement));
        }
    }

    // 4. The base element shows the current term.
    if (term == AktuellePeriode()) {
        gruppe->m_nGeladen = term;
        if (basis != nullptr && basis != element) {
            basis->CopyFrom(*element, 0);
            if (auto* basisStp = dynamic_cast<CStpEl*>(basis)) {
                basisStp->m_pPerioden = gruppe;
                basisStp->m_nPeriode = static_cast<std::uint8_t>(term);
            }
        }
        SetCurrentElement(basis != nullptr ? basis : element);
    } else {
        SetCurrentElement(eintrag.m_pKopie);
    }
}

CElement* CDbTab::DeleteMemElement(CElement* element)
{
    if (element == nullptr) return nullptr;
    element->SetGeloescht(true);
    m_bModelChanged = true;
    return element;
}

CDbElement0* CDbTab::UpdateSatz(int /*zeile*/)
{
    ShowMeldungText("virtuelle Methode UpdateSatz (CElement *pEl) sollte nicht aufgerufgen werden");
    return nullptr;
}

void CDbTab::AfterRead()
{
    if (m_pListe == nullptr || m_nTabCode == kCodeAnrechnung || m_pListe->GetSize() < 2) return;
    for (int i = m_pListe->GetSize() - 1; i >= 0; --i) {
        CElement* element = m_pListe->GetAt(i);
        if (IstPlatzhalter(element->m_strName)) element->SetGeloescht(true);
    }
}

// ---- comparisons --------------------------------------------------------------

int CDbTab::CompareElementRecord(const CDbElement0& satz)
{
    int ergebnis = DbOrdnung(GetElementId(), satz.m_Id);
    if (ergebnis == 0 && satz.m_bTERM_ID) ergebnis = DbOrdnung(GetElementTerm(), satz.m_TERM_ID);
    return ergebnis;
}

int CDbTab::CompareRecords(const CDbElement0& a, const CDbElement0& b, int flags) const
{
    int ergebnis = 0;
    if (a.m_bType) ergebnis = DbOrdnung(a.m_Type, b.m_Type);
    if (ergebnis == 0) ergebnis = DbOrdnung(a.m_Id, b.m_Id);
    if (ergebnis == 0 && a.m_bOwner) ergebnis = DbOrdnung(a.m_Owner, b.m_Owner);
    if (ergebnis == 0 && a.m_bTERM_ID) ergebnis = DbOrdnung(a.m_TERM_ID, b.m_TERM_ID);
    if (ergebnis == 0 && a.m_bNumber && (flags & 1) == 0) ergebnis = DbOrdnung(a.m_Number, b.m_Number);
    if (ergebnis == 0 && a.m_bNumber1) ergebnis = DbOrdnung(a.m_Number1, b.m_Number1);
    return ergebnis;
}

int CDbTab::CompareOwnerRecord(const CDbElement0& satz) const
{
    const CDbElement0* owner = m_pCurOwner != nullptr ? m_pCurOwner->Satz() : nullptr;
    return owner != nullptr ? DbOrdnung(satz.m_Id, owner->m_Id) : 0;
}

int CDbTab::CompareArrayEntries(int i, int j, int /*flags*/) const
{
    CElement* a = m_aSortArray[static_cast<std::size_t>(i)];
    CElement* b = m_aSortArray[static_cast<std::size_t>(j)];
    int ergebnis = DbOrdnung(a->GetNummer(), b->GetNummer());
    if (ergebnis == 0 && IsPerTerm()) {
        const auto* stpA = dynamic_cast<const CStpEl*>(a);
        const auto* stpB = dynamic_cast<const CStpEl*>(b);
        if (stpA != nullptr && stpB != nullptr) ergebnis = DbOrdnung(stpA->m_nPeriode, stpB->m_nPeriode);
    }
    return ergebnis;
}
