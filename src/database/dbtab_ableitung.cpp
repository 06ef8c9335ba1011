// Changes of the model found by comparison. The accessor keeps, for each
// element of its list, a fingerprint of the rows it would write for it as
// the table last held them (after the load, a whole write, a re-read, or
// the last comparison). Before each write and each re-read the session
// compares the model with them and queues what differs, so an edit reaches
// the database also where no editing routine reported it; an element
// already reported keeps its one queue entry. What a re-read brought in
// becomes the new fingerprint and is not written back.

#include <algorithm>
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

bool CDbTab::LeitetAenderungenAb() const
{
    return m_pListe != nullptr && !m_bIsSubTable && !WritesWholeTable() && m_pRecord != nullptr;
}

template <class F>
void CDbTab::JedesElement(F&& tun)
{
    const bool proTerm = IsPerTerm();
    const int perioden = GetPeriodenZahl();
    std::vector<const CElement*> besucht;
    for (const auto& element : m_pListe->Elemente()) {
        // The list's element keeps its own term; each other copy is the
        // term's it stands for, as the write's walk visits it. An element
        // without copies stands for every term and is visited once.
        tun(*element, -1);
        if (!proTerm) continue;
        besucht.assign(1, element.get());
        for (int t = 0; t < perioden; ++t) {
            CElement* kopie = element->GetPeriodEl(t, 0);
            if (kopie == nullptr || std::find(besucht.begin(), besucht.end(), kopie) != besucht.end()) continue;
            besucht.push_back(kopie);
            tun(*kopie, t);
        }
    }
}

std::uint64_t CDbTab::Fingerabdruck(CElement& element, int term)
{
    if (term >= 0) {
        if (auto* stpEl = dynamic_cast<CStpEl*>(&element)) stpEl->m_nPeriode = static_cast<std::uint8_t>(term);
    }
    SetCurrentElement(&element);
    std::uint64_t h = kFnvStart;
    Mischen(h, element.IsGeloescht() ? 1U : 0U);
    const int n = GetSatzCount();
    std::vector<CDbWert> werte;
    for (int i = 1; i <= n; ++i) {
        CDbElement0* satz = UpdateSatz(i);
        if (satz == nullptr) {
            Mischen(h, 0U);
            continue;
        }
        // The stamp of a write is no content.
        const std::int32_t counter = satz->m_Counter;
        const std::int32_t user = satz->m_USER_ID;
        satz->m_Counter = 0;
        satz->m_USER_ID = 0;
        werte.clear();
        CFeldAustausch fx(CFeldAustausch::Modus::Speichern, werte);
        satz->DoFieldExchange(fx);
        satz->m_Counter = counter;
        satz->m_USER_ID = user;
        Mischen(h, werte.size());
        for (const CDbWert& wert : werte) {
            if (const auto* zahl = std::get_if<std::int32_t>(&wert)) Mischen(h, static_cast<std::uint32_t>(*zahl));
            else Mischen(h, std::get<std::string>(wert));
        }
    }
    SetCurrentElement(nullptr);
    return h;
}

void CDbTab::FingerabdrueckeErfassen()
{
    if (!LeitetAenderungenAb()) return;
    m_Fingerabdruecke.clear();
    JedesElement([&](CElement& element, int term) { m_Fingerabdruecke[&element] = Fingerabdruck(element, term); });
    m_bFingerabdruecke = true;
}

int CDbTab::AenderungenAbleiten()
{
    if (!m_bFingerabdruecke || !LeitetAenderungenAb()) return 0;
    std::vector<std::pair<CElement*, int>> geaendert;
    std::unordered_map<const CElement*, std::uint64_t> neu;
    neu.reserve(m_Fingerabdruecke.size());
    JedesElement([&](CElement& element, int term) {
        const std::uint64_t h = Fingerabdruck(element, term);
        neu[&element] = h;
        const auto alt = m_Fingerabdruecke.find(&element);
        if (alt != m_Fingerabdruecke.end() && alt->second == h) return;
        // An element deleted before it ever had a row gets none.
        if (element.IsGeloescht() && element.m_nNummer == 0) return;
        geaendert.emplace_back(&element, term);
    });
    m_Fingerabdruecke = std::move(neu);
    for (const auto& [element, term] : geaendert) {
        if (term >= 0) {
            if (auto* stpEl = dynamic_cast<CStpEl*>(element)) stpEl->m_nPeriode = static_cast<std::uint8_t>(term);
        }
        const int modus = element->IsGeloescht() ? CDb::kModusLoeschen
                          : element->m_nNummer == 0 ? CDb::kModusNeu
                                                    : CDb::kModusAendern;
        m_Sitzung.UpdateDbEintrag(CDbObjekt(element), GetTabCode(), 0, modus, 0);
    }
    return static_cast<int>(geaendert.size());
}

void CDbSitzung::FingerabdrueckeErfassen()
{
    for (CDbTab* tab : m_Tabs) tab->FingerabdrueckeErfassen();
}

void CDbSitzung::AenderungenAbleiten()
{
    if (!m_DbMode || m_State != kOffen || m_ExclusiveAktion[0] != 0 || m_DiscardAktion) return;
    for (CDbTab* tab : m_Tabs) tab->AenderungenAbleiten();
}
