// The timetable element and its copies for the periods of the school year:
// finding the copy of a period or a date, making and refreshing copies.

#include <algorithm>

#include "base/datum.h"
#include "base/periodenzahl.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "model/aktuelleperiode.h"
#include "model/elliste.h"
#include "model/elperioden.h"
#include "model/periodenverw.h"
#include "model/stpel.h"
#include "model/untdatenbank.h"
#include "model/detail/textnummern.h"

namespace {


bool HatPeriodenArt(char art) { return art == 'K' || art == 'L' || art == 'R'; }

// The entry of period p; null outside the entries.
CElPeriodenEintrag* Eintrag(CElPerioden& gruppe, int periode)
{
    if (periode < 0 || static_cast<std::size_t>(periode) >= gruppe.m_aEintraege.size()) return nullptr;
    return &gruppe.m_aEintraege[static_cast<std::size_t>(periode)];
}

// A new copy of the element for period p, entered for it and owned by the
// group; false when no element could be made.
bool NeueKopiePerioden(CStpEl& element, CElPerioden& gruppe, int periode, std::unique_ptr<CElement> kopie)
{
    if (kopie == nullptr) return false;
    kopie->CopyFrom(element, 0);
    gruppe.Verbinde(kopie.get(), periode);
    kopie->m_nNummer = element.m_nNummer;
    Eintrag(gruppe, periode)->m_pKopie = kopie.get();
    CElement* neu = kopie.get();
    gruppe.m_apKopien.push_back(std::move(kopie));
    CDb::UpdateDb(*neu, CDb::kAktionElement, 0, CDb::kModusNeu, 0);
    return true;
}

}  // namespace

CElPerioden* CStpEl::FindPeriodLink()
{
    if (GetPeriodenZahl() < 2) return nullptr;
    if (m_pPerioden != nullptr) return m_pPerioden;
    CElListe* liste = GetElListe(this);
    if (liste == nullptr) return nullptr;
    return PeriodenGruppe(liste->FindByName(m_strName, CElListe::kNameStill | CElListe::kNameGeloeschte));
}

CElement* CStpEl::GetPeriodEl(int periode, int flags)
{
    const int perioden = GetPeriodenZahl();
    if (perioden < 2) return this;
    if (periode < 0) periode = 0;
    if (m_pPerioden == nullptr) m_pPerioden = FindPeriodLink();
    CElPerioden* gruppe = m_pPerioden;
    if (gruppe == nullptr || periode == m_nPeriode || periode >= perioden || (m_nStpFlags & kOhnePeriodenKopien) != 0) {
        return this;
    }
    if (periode == gruppe->m_nGeladen) return gruppe->m_pListenElement;
    const CElPeriodenEintrag* eintrag = Eintrag(*gruppe, periode);
    if (eintrag != nullptr && eintrag->m_pKopie != nullptr) {
        CElement* kopie = eintrag->m_pKopie;
        if (auto* stpEl = dynamic_cast<CStpEl*>(kopie)) stpEl->m_pPerioden = gruppe;
        if (gruppe->m_nNummer != 0) kopie->m_nNummer = gruppe->m_nNummer;
        return kopie;
    }
    if ((flags & 1) != 0) {
        // A deleted copy that once stood for the period.
        for (const auto& kopie : gruppe->m_apKopien) {
            const auto* stpEl = dynamic_cast<const CStpEl*>(kopie.get());
            if (stpEl != nullptr && stpEl->IsGeloescht() && stpEl->m_nPeriode == periode) return kopie.get();
        }
    }
    return nullptr;
}

CElement* CStpEl::GetHauptEl()
{
    if (GetPeriodenZahl() > 1 && m_pPerioden != nullptr && m_pPerioden->m_pListenElement != nullptr) {
        return m_pPerioden->m_pListenElement;
    }
    return this;
}

int CStpEl::MarkPeriodChanged()
{
    if (!HatPeriodenArt(m_cArt) || GetPeriodenZahl() < 2) return 0;
    m_nStpFlags |= kPeriodeGeaendert;
    return 1;
}

void CStpEl::RebuildPeriodLinks()
{
    // Every element of the kind's list without a group gets one.
    CElListe* liste = GetPeriodenZahl() > 1 ? GetElListe(this) : nullptr;
    CPeriodenVerw& verw = ThePeriodenVerw();
    CElPeriodenGruppen* gruppen = verw.GetGruppen(m_cArt);
    if (liste == nullptr || gruppen == nullptr) return;
    for (const auto& element : liste->Elemente()) {
        auto* stpEl = dynamic_cast<CStpEl*>(element.get());
        if (stpEl != nullptr && stpEl->m_pPerioden == nullptr) verw.ErzeugeGruppe(*stpEl, *gruppen);
    }
}

bool CStpEl::HasPeriodCopies() const
{
    return GetPeriodenZahl() > 1 && m_pPerioden != nullptr && m_pPerioden->m_apKopien.size() > 1;
}

bool CStpEl::HasPeriodEl(int periode)
{
    if (!HatPeriodenArt(m_cArt) || GetPeriodenZahl() < 2) return true;
    const CElement* kopie = GetPeriodEl(periode, 0);
    return kopie != nullptr && !kopie->IsGeloescht();
}

CElement* CStpEl::GetPeriodElAtDate(const CDatum& datum)
{
    if (GetPeriodenZahl() < 2 || m_pPerioden == nullptr || (m_nStpFlags & kOhnePeriodenKopien) != 0) return this;
    const CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
    const int tag = datum.GetTag();
    if (tag < schuljahr.m_Beginn.GetTag() || tag > schuljahr.m_Ende.GetTag()) return nullptr;
    const CSjTag* kalenderTag = schuljahr.GetTagRecord(tag);
    if (kalenderTag == nullptr) return nullptr;
    const int periode = kalenderTag->m_nPeriode;
    CElPerioden& gruppe = *m_pPerioden;
    if (periode == gruppe.m_nGeladen) return gruppe.m_pListenElement;
    const CElPeriodenEintrag* eintrag = Eintrag(gruppe, periode);
    return eintrag != nullptr ? eintrag->m_pKopie : nullptr;
}

int CStpEl::MakePeriodEl(int periode)
{
    if (GetPeriodenZahl() < 2) return 0;
    CElPerioden* gruppe = FindPeriodLink();
    if (gruppe == nullptr) {
        RebuildPeriodLinks();
        gruppe = FindPeriodLink();
    }
    if (gruppe == nullptr) return 0;
    m_pPerioden = gruppe;
    CElPeriodenEintrag* eintrag = Eintrag(*gruppe, periode);
    if (eintrag == nullptr) return 0;

    // The list element shows the loaded period; it follows this element.
    const bool geladen = periode == gruppe->m_nGeladen;
    CElement* listenElement = gruppe->m_pListenElement;
    const auto listenElementFolgt = [&] {
        if (!geladen || listenElement == nullptr || listenElement == this) return;
        listenElement->CopyFrom(*this, 0);
        gruppe->Verbinde(listenElement, periode);
    };

    CElement* kopie = eintrag->m_pKopie;
    if (kopie == nullptr) {
        if (!NeueKopiePerioden(*this, *gruppe, periode, CElListe::NewElement(m_cArt))) return 0;
        listenElementFolgt();
        return 1;
    }
    listenElementFolgt();
    if (kopie->IsEqual(*this)) return 0;
    bool geteilt = false;
    for (std::size_t p = 0; p < gruppe->m_aEintraege.size(); ++p) {
        if (static_cast<int>(p) != periode && gruppe->m_aEintraege[p].m_pKopie == kopie) geteilt = true;
    }
    if (geteilt) {
        // The period gets a copy of its own; the others keep the shared one.
        return NeueKopiePerioden(*this, *gruppe, periode, NewStpEl(m_cArt)) ? 1 : 0;
    }
    if (kopie != this) {
        kopie->CopyFrom(*this, 0);
        gruppe->Verbinde(kopie, periode);
    }
    return 0;
}

std::string CStpEl::GetPeriodText(int flags) const
{
    if (GetPeriodenZahl() < 2) return {};
    std::string text;
    if ((flags & 1) != 0) text += '\n';
    if ((flags & 2) != 0) text += LinguaText(kTextPeriode, 1) + ": ";
    return text + ThePeriodenVerw().GetPeriodenName(m_nPeriode, 0);
}

void CStpEl::TrennePeriodenKopien(std::vector<CElement*>& result)
{
    result.clear();
    CElPerioden* gruppe = m_pPerioden;
    if (GetPeriodenZahl() < 2 || gruppe == nullptr) {
        result.push_back(this);
        return;
    }
    if (gruppe->m_pListenElement != nullptr) result.push_back(gruppe->m_pListenElement);

    // The family: the active period and the periods descending from it.
    const CPeriodenVerw& verw = ThePeriodenVerw();
    const CPeriode* aktiv = verw.m_pAktivePeriode;
    const auto inFamilie = [&](std::size_t p) {
        if (aktiv == nullptr) return static_cast<int>(p) == AktuellePeriode();
        return PeriodeStammtVon(verw.GetPeriode(static_cast<int>(p)), aktiv);
    };
    auto& eintraege = gruppe->m_aEintraege;
    std::vector<CElement*> gesehen;
    for (std::size_t p = 0; p < eintraege.size(); ++p) {
        CElement* kopie = eintraege[p].m_pKopie;
        if (kopie == nullptr || !inFamilie(p) || std::find(gesehen.begin(), gesehen.end(), kopie) != gesehen.end()) continue;
        gesehen.push_back(kopie);
        bool draussen = false;
        for (std::size_t q = 0; q < eintraege.size(); ++q) {
            if (eintraege[q].m_pKopie == kopie && !inFamilie(q)) draussen = true;
        }
        if (!draussen) {
            result.push_back(kopie);
            continue;
        }
        // Shared with periods outside the family: the family periods get one
        // new copy of their own.
        std::unique_ptr<CElement> neu = CElListe::NewElement(kopie->m_cArt);
        if (neu == nullptr) continue;
        neu->CopyFrom(*kopie, 0);
        gruppe->Verbinde(neu.get(), static_cast<int>(p));
        for (std::size_t q = p; q < eintraege.size(); ++q) {
            if (eintraege[q].m_pKopie == kopie && inFamilie(q)) eintraege[q].m_pKopie = neu.get();
        }
        result.push_back(neu.get());
        gesehen.push_back(neu.get());
        gruppe->m_apKopien.push_back(std::move(neu));
    }
    gruppe->Aufraeumen();
}
