// Changes of the model found by comparison. The accessor keeps, for each
// element of its list (or each lesson), a fingerprint of the rows it and
// its compared sub-tables would write for it as the table last held them
// (after the load, a whole write, a re-read, or the last comparison).
// Before each write and each re-read the session compares the model with
// them and queues what differs, so an edit reaches the database also where
// no editing routine reported it; an object already reported keeps its one
// queue entry. What a re-read brought in becomes the new fingerprint and
// is not written back.

#include <algorithm>
#include <functional>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/periodenzahl.h"
#include "database/dbelement0.h"
#include "database/dbsitzung.h"
#include "database/dbtab.h"
#include "database/feldaustausch.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/stpel.h"
#include "model/untdatenbank.h"

namespace {

constexpr std::uint64_t kFnvStart = 14695981039346656037ULL;
constexpr std::uint64_t kFnvFaktor = 1099511628211ULL;

void Mischen(std::uint64_t& h, std::uint64_t wert)
{
    for (int i = 0; i < 8; ++i) {
        h ^= (wert >> (i * 8)) & 0xFFU;
        h *= kFnvFaktor;
    }
}

void Mischen(std::uint64_t& h, const std::string& text)
{
    Mischen(h, text.size());
    for (const char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= kFnvFaktor;
    }
}

}  // namespace

namespace {

// Mixes one row's values in; the stamp of a write is no content.
void ZeileMischen(std::uint64_t& h, CDbElement0& satz, std::vector<CDbWert>& werte)
{
    const std::int32_t counter = satz.m_Counter;
    const std::int32_t user = satz.m_USER_ID;
    satz.m_Counter = 0;
    satz.m_USER_ID = 0;
    werte.clear();
    CFeldAustausch fx(CFeldAustausch::Modus::Speichern, werte);
    satz.DoFieldExchange(fx);
    satz.m_Counter = counter;
    satz.m_USER_ID = user;
    Mischen(h, werte.size());
    for (const CDbWert& wert : werte) {
        if (const auto* zahl = std::get_if<std::int32_t>(&wert)) Mischen(h, static_cast<std::uint32_t>(*zahl));
        else Mischen(h, std::get<std::string>(wert));
    }
}

// A per-term copy stands for its term.
void TermSetzen(const CDbObjekt& objekt, int term)
{
    if (term < 0) return;
    if (auto* stpEl = dynamic_cast<CStpEl*>(objekt.Element())) stpEl->m_nPeriode = static_cast<std::uint8_t>(term);
}

}  // namespace

bool CDbTab::LeitetAenderungenAb() const
{
    return m_pListe != nullptr && !m_bIsSubTable && !WritesWholeTable() && m_pRecord != nullptr;
}

void CDbTab::JedesObjekt(const std::function<void(const CDbObjekt&, int)>& tun)
{
    const bool proTerm = IsPerTerm();
    const int perioden = GetPeriodenZahl();
    std::vector<const CElement*> besucht;
    for (const auto& element : m_pListe->Elemente()) {
        // The list's element keeps its own term; each other copy is the
        // term's it stands for, as the write's walk visits it. An element
        // without copies stands for every term and is visited once.
        tun(CDbObjekt(element.get()), -1);
        if (!proTerm) continue;
        besucht.assign(1, element.get());
        for (int t = 0; t < perioden; ++t) {
            CElement* kopie = element->GetPeriodEl(t, 0);
            if (kopie == nullptr || std::find(besucht.begin(), besucht.end(), kopie) != besucht.end()) continue;
            besucht.push_back(kopie);
            tun(CDbObjekt(kopie), t);
        }
    }
}

int CDbTab::AbleitungsModus(const CDbObjekt& objekt) const
{
    const auto* element = dynamic_cast<const CElement*>(objekt.Element());
    if (element == nullptr) return 0;
    // An element deleted before it ever had a row gets none.
    if (element->IsGeloescht()) return element->m_nNummer == 0 ? 0 : CDb::kModusLoeschen;
    return element->m_nNummer == 0 ? CDb::kModusNeu : CDb::kModusAendern;
}

void CDbTab::AbleitungMelden(const CDbObjekt& objekt, int unterCode, int modus)
{
    m_Sitzung.UpdateDbEintrag(objekt, GetTabCode(), unterCode, modus, 0);
}

CDbTab::Abdruck CDbTab::Fingerabdruck(const CDbObjekt& objekt, int term)
{
    TermSetzen(objekt, term);
    auto* element = dynamic_cast<CElement*>(objekt.Element());
    if (element != nullptr) SetCurrentElement(element);
    else SetCurrentObjekt(objekt);
    Abdruck abdruck;
    std::uint64_t h = kFnvStart;
    Mischen(h, AbleitungsModus(objekt) == CDb::kModusLoeschen ? 1U : 0U);
    const int n = GetSatzCount();
    std::vector<CDbWert> werte;
    for (int i = 1; i <= n; ++i) {
        CDbElement0* satz = UpdateSatz(i);
        if (satz == nullptr) Mischen(h, 0U);
        else ZeileMischen(h, *satz, werte);
    }
    abdruck.push_back(h);
    const bool zeilen = n > 0 && !IsElementDeleted();
    for (CDbTab* sub : AbleitungsUnterTabs()) {
        std::uint64_t hs = kFnvStart;
        sub->SetCurOwner(this);
        sub->ClearSubSaetze();
        if (zeilen) sub->BuildSubSaetze();
        for (const auto& satz : sub->m_apSubSaetze) ZeileMischen(hs, *satz, werte);
        sub->ClearSubSaetze();
        abdruck.push_back(hs);
    }
    if (element != nullptr) SetCurrentElement(nullptr);
    else SetCurrentObjekt(CDbObjekt());
    return abdruck;
}

bool CDbTab::LeitetGanzAb() const { return WritesWholeTable() && !m_bIsSubTable && m_pRecord != nullptr; }

std::uint64_t CDbTab::GanzerFingerabdruck()
{
    std::uint64_t h = kFnvStart;
    std::vector<CDbWert> werte;
    const auto zeilen = [&](CDbTab& tab) {
        for (bool ende = First(kErstesSofort | 4 | kPerioden); !ende; ende = Next(4)) {
            if (&tab == this) {
                const int n = GetSatzCount();
                for (int i = 1; i <= n; ++i) {
                    CDbElement0* satz = UpdateSatz(i);
                    if (satz == nullptr) Mischen(h, 0U);
                    else ZeileMischen(h, *satz, werte);
                }
            } else {
                tab.ClearSubSaetze();
                tab.BuildSubSaetze();
                for (const auto& satz : tab.m_apSubSaetze) ZeileMischen(h, *satz, werte);
                tab.ClearSubSaetze();
            }
            Mischen(h, 1U);
        }
    };
    zeilen(*this);
    for (CDbTab* sub : SubTabs()) {
        sub->SetCurOwner(this);
        zeilen(*sub);
    }
    return h;
}

std::uint64_t CDbTab::ReihenFingerabdruck() const
{
    std::uint64_t h = kFnvStart;
    if (m_pListe == nullptr || GetTabCode() == CUntDbDienst::kAktionUnt) return h;
    for (const auto& element : m_pListe->Elemente()) Mischen(h, static_cast<std::uint32_t>(element->m_nNummer));
    return h;
}

void CDbTab::FingerabdrueckeErfassen()
{
    if (LeitetGanzAb()) {
        m_GanzerAbdruck = GanzerFingerabdruck();
        m_bFingerabdruecke = true;
        return;
    }
    if (!LeitetAenderungenAb()) return;
    m_ReihenAbdruck = ReihenFingerabdruck();
    m_Fingerabdruecke.clear();
    JedesObjekt([&](const CDbObjekt& objekt, int term) { m_Fingerabdruecke[objekt.Adresse()] = Fingerabdruck(objekt, term); });
    m_bFingerabdruecke = true;
}

int CDbTab::AenderungenAbleiten()
{
    if (m_bFingerabdruecke && LeitetGanzAb()) {
        NeueIdsHolen();
        const std::uint64_t jetzt = GanzerFingerabdruck();
        if (jetzt == m_GanzerAbdruck) return 0;
        m_GanzerAbdruck = jetzt;
        m_Sitzung.GanzeTabelleVormerken(*this, CDb::kModusAendern);
        return 1;
    }
    if (!m_bFingerabdruecke || !LeitetAenderungenAb()) return 0;
    struct Geaendert {
        CDbObjekt objekt;
        int term = -1;
        // Which parts differ: bit 0 the object's own rows, bit i + 1 the
        // rows of compared sub-table i.
        std::uint32_t teile = 0;
    };
    std::vector<Geaendert> geaendert;
    std::unordered_map<const void*, Abdruck> neu;
    neu.reserve(m_Fingerabdruecke.size());
    JedesObjekt([&](const CDbObjekt& objekt, int term) {
        Abdruck abdruck = Fingerabdruck(objekt, term);
        const auto alt = m_Fingerabdruecke.find(objekt.Adresse());
        std::uint32_t teile = 0;
        for (std::size_t i = 0; i < abdruck.size(); ++i) {
            const bool gleich = alt != m_Fingerabdruecke.end() && i < alt->second.size() && alt->second[i] == abdruck[i];
            if (!gleich) teile |= 1U << i;
        }
        neu[objekt.Adresse()] = std::move(abdruck);
        if (teile != 0 && AbleitungsModus(objekt) != 0) geaendert.push_back({objekt, term, teile});
    });
    m_Fingerabdruecke = std::move(neu);
    // The list in another order: its sort numbers are written again.
    if (const std::uint64_t reihe = ReihenFingerabdruck(); reihe != m_ReihenAbdruck) {
        m_ReihenAbdruck = reihe;
        m_Sitzung.GanzeTabelleVormerken(*this, CDb::kModusUmreihen);
    }
    const std::vector<CDbTab*> unterTabs = AbleitungsUnterTabs();
    for (const Geaendert& g : geaendert) {
        TermSetzen(g.objekt, g.term);
        const int modus = AbleitungsModus(g.objekt);
        // A new or deleted object's report brings its sub-tables' rows.
        if ((g.teile & 1U) != 0 || modus != CDb::kModusAendern) {
            AbleitungMelden(g.objekt, 0, modus);
            if (modus != CDb::kModusAendern) continue;
        }
        for (std::size_t i = 0; i < unterTabs.size(); ++i) {
            if ((g.teile & (1U << (i + 1))) != 0) AbleitungMelden(g.objekt, unterTabs[i]->GetTabCode(), CDb::kModusAendern);
        }
    }
    return static_cast<int>(geaendert.size());
}

bool CDbTab::LebendeObjekte(std::unordered_set<const void*>& adressen)
{
    if (m_pListe == nullptr && !LeitetAenderungenAb()) return false;
    JedesObjekt([&](const CDbObjekt& objekt, int) { adressen.insert(objekt.Adresse()); });
    return true;
}

void CDbTab::VergangeneEntfernen()
{
    // The objects of each accessor an entry names, gathered once.
    std::unordered_map<CDbTab*, std::optional<std::unordered_set<const void*>>> lebende;
    const auto lebt = [&](CDbTab& tab, const CDbObjekt& objekt) {
        auto [it, neu] = lebende.try_emplace(&tab);
        if (neu) {
            std::unordered_set<const void*> adressen;
            if (tab.LebendeObjekte(adressen)) it->second = std::move(adressen);
        }
        return !it->second.has_value() || it->second->contains(objekt.Adresse());
    };
    std::erase_if(m_aPending, [&](const CDbAenderung& eintrag) {
        if (eintrag.m_Objekt.Leer()) return false;
        CDbTab& wer = eintrag.m_pOwner != nullptr ? *eintrag.m_pOwner : *this;
        return !lebt(wer, eintrag.m_Objekt);
    });
}

void CDbSitzung::FingerabdrueckeErfassen()
{
    if (!InEigenerSchule()) return;
    for (CDbTab* tab : m_Tabs) tab->FingerabdrueckeErfassen();
}

void CDbSitzung::AenderungenAbleiten()
{
    if (!m_DbMode || m_State != kOffen || m_ExclusiveAktion[0] != 0 || m_DiscardAktion) return;
    if (!InEigenerSchule()) return;
    for (CDbTab* tab : m_Tabs) tab->AenderungenAbleiten();
}
