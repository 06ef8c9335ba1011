// The lesson list: the program-wide instance, ownership of the lessons and
// their period copies, and the list-wide counts.

#include "model/untliste.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "base/periodenzahl.h"
#include "base/schuljahrbasis.h"
#include "model/daten.h"
#include "model/detail/stpelwalk.h"
#include "model/lesezustand.h"
#include "model/namensindex.h"
#include "model/periodenverw.h"
#include "model/schule.h"
#include "model/schuljahr.h"
#include "model/stpel.h"
#include "model/untperioden.h"

namespace {

constexpr int kStdProWochenstunde = 3;

// Takes the lesson out of the array that owns it; the owner pointer when
// found, else null.
std::unique_ptr<CUnt> Herausnehmen(std::vector<std::unique_ptr<CUnt>>& liste, const CUnt* unt)
{
    const auto it = std::find_if(liste.begin(), liste.end(), [unt](const auto& p) { return p.get() == unt; });
    if (it == liste.end()) return nullptr;
    std::unique_ptr<CUnt> besitz = std::move(*it);
    liste.erase(it);
    return besitz;
}

// Every timetable element forgets the lesson: its lesson list and its slot
// records no longer name it.
void AusElementenLoesen(const CUnt* unt)
{
    FuerAlleStpEl([unt](CStpEl& element) {
        std::erase(element.m_apUnterrichte, unt);
        for (CStpElSlot& slot : element.m_aSlots) {
            if (slot.m_pUnt == unt) slot = CStpElSlot{};
        }
        element.m_aSlots.Vergiss(unt);
    });
}

// The school-year record forgets its ranges and its calendar.
void SchuljahrLeeren()
{
    CSchuljahr& sj = TheSchuljahr();
    sj.DeleteZeitraeume();
    sj.m_pAktuellerBereich = nullptr;
    sj.m_aKalender.clear();
    sj.m_nStatus &= static_cast<std::uint8_t>(~CSchuljahrBasis::kKalenderGebaut);
}

}  // namespace

CUntListe* GetUntListe()
{
    const CDaten* daten = TheSchule().FindeTeil<CDaten>();
    return daten != nullptr ? static_cast<CUntListe*>(daten->GetListe('U')) : nullptr;
}

CUntListe& TheUntListe() { return TheSchule().UntListe(); }

CUntListe::CUntListe(char art, int textNr) : CElListe(art, textNr)
{
    m_apUnterrichte.reserve(700);
    m_apPlanListe.reserve(700);
}

CUntListe::~CUntListe()
{
    // The lessons go while the list still answers their questions.
    m_apPlanListe.clear();
    m_apKopien.clear();
    m_apUnterrichte.clear();
}

void CUntListe::DeleteAll()
{
    CElListe::DeleteAll();
    m_apPlanListe.clear();
    m_nPlanKlassenStunden = 0;
    // The tables, the other periods' lesson sequences and the timetable
    // elements point to the lessons that go now.
    CPeriodenVerw& perioden = ThePeriodenVerw();
    perioden.m_apUntPerioden.clear();
    perioden.m_apFolgen.clear();
    FuerAlleStpEl([](CStpEl& element) {
        element.m_apUnterrichte.clear();
        element.m_apUntPerioden.clear();
        for (CStpElSlot& slot : element.m_aSlots) slot = CStpElSlot{};
        element.m_aSlots.LeereWeitere();
    });
    CLeseZustand& zustand = TheLeseZustand();
    CDaten& daten = TheDaten();
    for (auto* liste : {&m_apKopien, &m_apUnterrichte}) {
        for (auto& unt : *liste) {
            // The current lesson must not outlive its lesson.
            if (daten.m_pAktUnt == unt.get()) daten.m_pAktUnt = nullptr;
            zustand.m_pUnt = unt.get();
            unt.reset();
        }
        liste->clear();
    }
    zustand.m_pUnt = nullptr;
    SchuljahrLeeren();
    ClearAenderung(kStdVorbereitet);
}

CUnt* CUntListe::GetUnt(int i) const
{
    if (i < 0 || i >= GetCount()) return nullptr;
    return m_apUnterrichte[static_cast<std::size_t>(i)].get();
}

CUnt* CUntListe::Add(std::unique_ptr<CUnt> unt)
{
    if (unt == nullptr) return nullptr;
    m_apUnterrichte.push_back(std::move(unt));
    return m_apUnterrichte.back().get();
}

CUnt* CUntListe::Insert(int position, std::unique_ptr<CUnt> unt)
{
    if (unt == nullptr) return nullptr;
    if (position < 0 || static_cast<std::size_t>(position) >= m_apUnterrichte.size()) return Add(std::move(unt));
    const auto it = m_apUnterrichte.insert(m_apUnterrichte.begin() + position, std::move(unt));
    return it->get();
}

bool CUntListe::MoveVor(const CUnt* unt, const CUnt* vor)
{
    const int von = IndexOf(unt);
    if (von < 0 || unt == vor) return von >= 0;
    std::unique_ptr<CUnt> genommen = std::move(m_apUnterrichte[static_cast<std::size_t>(von)]);
    m_apUnterrichte.erase(m_apUnterrichte.begin() + von);
    const int nach = IndexOf(vor);
    if (nach < 0) {
        m_apUnterrichte.push_back(std::move(genommen));
    } else {
        m_apUnterrichte.insert(m_apUnterrichte.begin() + nach, std::move(genommen));
    }
    return true;
}

CUnt* CUntListe::AddKopie(std::unique_ptr<CUnt> kopie)
{
    if (kopie == nullptr) return nullptr;
    m_apKopien.push_back(std::move(kopie));
    return m_apKopien.back().get();
}

bool CUntListe::Destroy(const CUnt* unt)
{
    if (unt == nullptr) return false;
    std::unique_ptr<CUnt> besitz = Herausnehmen(m_apUnterrichte, unt);
    if (besitz == nullptr) besitz = Herausnehmen(m_apKopien, unt);
    if (besitz == nullptr) return false;
    std::erase(m_apPlanListe, unt);
    AusElementenLoesen(unt);
    if (CUntPerioden* tabelle = besitz->m_pPerioden) std::replace(tabelle->m_apKopien.begin(), tabelle->m_apKopien.end(), besitz.get(), static_cast<CUnt*>(nullptr));
    CLeseZustand& zustand = TheLeseZustand();
    if (zustand.m_pUnt == unt) zustand.m_pUnt = nullptr;
    return true;
}

bool CUntListe::TauscheKopie(CUnt* geladen, CUnt* kopie)
{
    const int index = IndexOf(geladen);
    const auto it = std::find_if(m_apKopien.begin(), m_apKopien.end(), [kopie](const auto& p) { return p.get() == kopie; });
    if (it == m_apKopien.end() || (geladen != nullptr && index < 0)) return false;
    if (geladen == nullptr) {
        m_apUnterrichte.push_back(std::move(*it));
        m_apKopien.erase(it);
        return true;
    }
    std::swap(m_apUnterrichte[static_cast<std::size_t>(index)], *it);
    std::replace(m_apPlanListe.begin(), m_apPlanListe.end(), geladen, kopie);
    return true;
}

void CUntListe::LadeKopien(const std::vector<CUnt*>& geladen)
{
    // Where each lesson is owned, found once: a school of many lessons is
    // sorted in one pass. A lesson taken leaves an empty owner behind,
    // which goes afterwards, so both lists keep their order.
    std::unordered_map<const CUnt*, std::unique_ptr<CUnt>*> besitzer;
    besitzer.reserve(m_apUnterrichte.size() + m_apKopien.size());
    for (auto& kopie : m_apKopien) besitzer.emplace(kopie.get(), &kopie);
    for (auto& unt : m_apUnterrichte) besitzer.insert_or_assign(unt.get(), &unt);
    std::vector<std::unique_ptr<CUnt>> neu;
    neu.reserve(geladen.size() + 1);
    for (CUnt* unt : geladen) {
        const auto it = besitzer.find(unt);
        if (it != besitzer.end() && *it->second != nullptr) neu.push_back(std::move(*it->second));
    }
    const auto leer = [](const std::unique_ptr<CUnt>& unt) { return unt == nullptr; };
    std::erase_if(m_apUnterrichte, leer);
    std::erase_if(m_apKopien, leer);
    for (auto& rest : m_apUnterrichte) {
        if (rest->m_pPerioden == nullptr && !rest->IsGeloescht()) {
            neu.push_back(std::move(rest));
        } else {
            m_apKopien.push_back(std::move(rest));
        }
    }
    m_apUnterrichte = std::move(neu);
    std::unordered_set<const CUnt*> bleibt;
    for (const auto& unt : m_apUnterrichte) bleibt.insert(unt.get());
    std::erase_if(m_apPlanListe, [&bleibt](const CUnt* unt) { return !bleibt.contains(unt); });
}

CUnt* CUntListe::NewUnt()
{
    auto unt = std::make_unique<CUnt>();
    unt->m_nStunden = 1;
    unt->m_nNummer = 0;
    unt->m_aStd.resize(kStdProWochenstunde);
    CUnt* neu = Add(std::move(unt));
    SetAenderung(kStdVorbereitet);
    // Its validity range once the school year's calendar is built; before
    // that the step after reading gives every lesson its range. A school
    // year without dates has no calendar to measure the lesson by.
    const CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
    if ((schuljahr.m_nStatus & CSchuljahrBasis::kKalenderGebaut) != 0 && !schuljahr.GetBeginn().IsEmpty()) {
        neu->UpdateZeitbereich();
    }
    return neu;
}

int CUntListe::IndexOf(const CUnt* unt) const
{
    // The list owns each lesson once: looked for from the back, where the
    // lessons an import or edit has just added stand; an import's index
    // knows where the others stand.
    if (unt == nullptr) return -1;
    if (CNamensIndexZeit* index = CNamensIndexZeit::Aktuelle()) {
        if (const int position = index->UntPosition(*this, unt); position >= 0) return position;
    }
    for (std::size_t i = m_apUnterrichte.size(); i-- > 0;) {
        if (m_apUnterrichte[i].get() == unt) return static_cast<int>(i);
    }
    return -1;
}

int CUntListe::GetMaxNr() const
{
    // An import asks for each new lesson: its index keeps the number.
    if (CNamensIndexZeit* index = CNamensIndexZeit::Aktuelle()) {
        if (const int nr = index->HoechsteUntNr(*this); nr != CNamensIndexZeit::kUngenau) return nr;
    }
    int maxNr = 0;
    for (const auto& unt : m_apUnterrichte) {
        if (!unt->IsGeloescht()) maxNr = std::max(maxNr, unt->m_nNummer);
    }
    if (GetPeriodenZahl() > 1) {
        for (const auto& tabelle : ThePeriodenVerw().m_apUntPerioden) maxNr = std::max(maxNr, tabelle->m_nNummer);
    }
    return maxNr;
}

int CUntListe::Collect(std::vector<CUnt*>& result, int flags) const
{
    result.clear();
    if (GetPeriodenZahl() > 1 && (flags & kNurAktive) != 0) {
        for (const auto& tabelle : ThePeriodenVerw().m_apUntPerioden) tabelle->Collect(result, CUntPerioden::kAnhaengen);
        return static_cast<int>(result.size());
    }
    result.reserve(m_apUnterrichte.size());
    for (const auto& unt : m_apUnterrichte) {
        if (!unt->IsGeloescht() || (flags & kMeldung) != 0) result.push_back(unt.get());
    }
    return static_cast<int>(result.size());
}

void CUntListe::ZeitbereichGewechselt()
{
    if (CUntListe* liste = GetUntListe()) liste->RebuildOccupancy(0);
}
