#include "optimiser/optergebnisse.h"

#include <algorithm>
#include <span>

#include "model/fensterdienste.h"
#include "model/planungszustand.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "model/zeitraster.h"
#include "optimiser/optimierung.h"
#include "optimiser/schulzuordnung.h"

namespace {

constexpr std::uint8_t kErgebnisVergleichsFlags = CUntStd::kFixiert | CUntStd::kZweiteHaelfte | CUntStd::kErsteHaelfte;

std::size_t ErgebnisWochenstunden(const CUnt& unt) { return unt.m_nStunden; }

std::size_t ErgebnisRaumZeilen(const CUnt& unt) { return unt.m_aRaumZeilen.size(); }

// The rooms the plan gives weekly period s, one per room row.
std::span<CRaum* const> PlanRaeume(const CPlanAbbild& abbild, const std::vector<std::size_t>& raumAnfang, std::size_t s)
{
    return std::span<CRaum* const>(abbild.m_apRaeume).subspan(raumAnfang[s], raumAnfang[s + 1] - raumAnfang[s]);
}

// The entry holds exactly the plan's rooms, row by row.
bool PlanRaeumeGleich(const CUntStd& std, std::span<CRaum* const> raeume)
{
    for (std::size_t r = 0; r < raeume.size(); ++r) {
        if ((r < std.m_apRaeume.size() ? std.m_apRaeume[r] : nullptr) != raeume[r]) return false;
    }
    return true;
}

// Nobody else holds the room at the slot.
bool RaumFrei(const CUnt& unt, CRaum& raum, int slot)
{
    const CStpElSlot* zelle = raum.m_aSlots.GetSlot(slot);
    return zelle != nullptr && (zelle->m_pUnt == nullptr || zelle->m_pUnt == &unt);
}

// The entry, released from its rooms, takes the plan's rooms; a row whose
// planned room another lesson holds at the slot gets its room chosen
// again. A row the plan leaves without a room stays without one.
void SetzePlanRaeume(CUnt& unt, CUntStd& std, std::span<CRaum* const> raeume)
{
    if (std.m_apRaeume.size() < raeume.size()) std.m_apRaeume.resize(raeume.size(), nullptr);
    bool vergeben = false;
    for (std::size_t r = 0; r < raeume.size(); ++r) {
        CRaum* raum = raeume[r];
        const bool frei = raum != nullptr && RaumFrei(unt, *raum, std.m_nStunde);
        vergeben = vergeben || (raum != nullptr && !frei);
        std.m_apRaeume[r] = frei ? raum : nullptr;
    }
    std.SetRaeume(unt, CUntStd::kRaeumeErneut);
    // A row that was not entered (its room count was reached) holds no room.
    for (std::size_t r = 0; r < raeume.size(); ++r) {
        CRaum* raum = std.m_apRaeume[r];
        if (raum == nullptr || raum->m_aSlots.GetUnt(std.m_nStunde) == &unt) continue;
        std.m_apRaeume[r] = nullptr;
        vergeben = true;
    }
    if (vergeben) std.SetRaeume(unt, 0);
}

}  // namespace

CPlanAbbild COptErgebnisse::Leer() const
{
    CPlanAbbild abbild;
    abbild.m_aStunden.assign(m_aStdAnfang.back(), 0);
    abbild.m_aFlags.assign(m_aStdAnfang.back(), 0);
    abbild.m_aMarken.assign(m_aStdAnfang.back(), 0);
    abbild.m_apRaeume.assign(m_aRaumAnfang.back(), nullptr);
    abbild.m_aFlagA.assign(m_apUnt.size(), 0);
    abbild.m_aAlternative.assign(m_apUnt.size(), 0);
    return abbild;
}

void COptErgebnisse::Alloc(const std::vector<CUnt*>& unterrichte)
{
    m_apUnt = unterrichte;
    m_aStdAnfang.assign(1, 0);
    m_aRaumAnfang.assign(1, 0);
    for (const CUnt* unt : m_apUnt) {
        const std::size_t stunden = ErgebnisWochenstunden(*unt);
        for (std::size_t k = 0; k < stunden; ++k) m_aRaumAnfang.push_back(m_aRaumAnfang.back() + ErgebnisRaumZeilen(*unt));
        m_aStdAnfang.push_back(m_aStdAnfang.back() + stunden);
    }
    const CPlanAbbild leer = Leer();
    for (CPlanAbbild& plan : m_aPlaene) plan = leer;
    m_AktuellPlan = leer;
    m_StartPlan = leer;
    m_BestPlan = leer;
}

bool COptErgebnisse::AngelegtFuer(const std::vector<CUnt*>& unterrichte) const
{
    if (unterrichte.empty() || unterrichte != m_apUnt || m_aStdAnfang.size() != m_apUnt.size() + 1) return false;
    for (std::size_t i = 0; i < m_apUnt.size(); ++i) {
        const CUnt& unt = *m_apUnt[i];
        const std::size_t anfang = m_aStdAnfang[i];
        if (m_aStdAnfang[i + 1] - anfang != ErgebnisWochenstunden(unt)) return false;
        for (std::size_t s = anfang; s < m_aStdAnfang[i + 1]; ++s) {
            if (m_aRaumAnfang[s + 1] - m_aRaumAnfang[s] != ErgebnisRaumZeilen(unt)) return false;
        }
    }
    return true;
}

void COptErgebnisse::Init(int plaeneJeSerie)
{
    m_nGeladen = 0;
    for (int gruppe = kGruppeVarianten; gruppe <= kGruppeBest; ++gruppe) Reset(gruppe, plaeneJeSerie);
}

void COptErgebnisse::Reset(int gruppe, int plaeneJeSerie)
{
    switch (gruppe) {
    case kGruppeVarianten:
        std::fill_n(m_aVarianten.begin(), std::clamp(plaeneJeSerie, 0, kVarianten), COptErgebnis{});
        break;
    case kGruppeBeste:
        m_aBeste.fill(COptErgebnis::Leer());
        break;
    case kGruppeAktuell:
        m_Aktuell = COptErgebnis{};
        break;
    case kGruppeBest:
        m_Best = COptErgebnis::Leer();
        break;
    default:
        break;
    }
}

void COptErgebnisse::TakeFrom(CPlanAbbild& abbild) const
{
    if (abbild.m_aStunden.size() != m_aStdAnfang.back()) abbild = Leer();
    for (std::size_t i = 0; i < m_apUnt.size(); ++i) {
        const CUnt& unt = *m_apUnt[i];
        const std::size_t zeilen = ErgebnisRaumZeilen(unt);
        for (std::size_t k = 0; k < ErgebnisWochenstunden(unt); ++k) {
            const std::size_t s = m_aStdAnfang[i] + k;
            const std::size_t r = m_aRaumAnfang[s];
            std::fill_n(abbild.m_apRaeume.begin() + static_cast<std::ptrdiff_t>(r), zeilen, nullptr);
            if (k >= unt.m_aStd.size() || !unt.m_aStd[k].IstPlatziert()) {
                abbild.m_aStunden[s] = 0;
                abbild.m_aFlags[s] = 0;
                abbild.m_aMarken[s] = 0;
                continue;
            }
            const CUntStd& std = unt.m_aStd[k];
            abbild.m_aStunden[s] = std.m_nStunde;
            abbild.m_aFlags[s] = std.m_nFlags & kErgebnisVergleichsFlags;
            abbild.m_aMarken[s] = std.m_nFlags & CUntStd::kMarkeK;
            const std::size_t n = std::min(zeilen, std.m_apRaeume.size());
            std::copy_n(std.m_apRaeume.begin(), n, abbild.m_apRaeume.begin() + static_cast<std::ptrdiff_t>(r));
        }
        abbild.m_aFlagA[i] = (unt.m_nFlags & CUnt::kFlagA) != 0 ? 1 : 0;
        abbild.m_aAlternative[i] = unt.m_OptDaten.m_nAlternative;
    }
}

std::ptrdiff_t COptErgebnisse::PlanStunde(const CPlanAbbild& abbild, std::size_t i, int slot) const
{
    for (std::size_t s = m_aStdAnfang[i]; s < m_aStdAnfang[i + 1]; ++s) {
        if (abbild.m_aStunden[s] == slot) return static_cast<std::ptrdiff_t>(s);
    }
    return -1;
}

void COptErgebnisse::Verlassen(const CPlanAbbild& abbild, std::size_t i) const
{
    CUnt& unt = *m_apUnt[i];
    // From the back: a removed entry only moves entries already seen.
    for (std::size_t k = unt.m_aStd.size(); k > 0; --k) {
        const CUntStd& std = unt.m_aStd[k - 1];
        if (!std.IstPlatziert()) continue;
        const int slot = std.m_nStunde;
        const std::ptrdiff_t s = PlanStunde(abbild, i, slot);
        if (s < 0 || (std.m_nFlags & kErgebnisVergleichsFlags) != abbild.m_aFlags[static_cast<std::size_t>(s)]) {
            unt.DeleteStd(slot, CUnt::kBereichBleibt);
        } else if (!PlanRaeumeGleich(std, PlanRaeume(abbild, m_aRaumAnfang, static_cast<std::size_t>(s)))) {
            unt.ReleaseRooms(slot, CUnt::kRaeumeLeeren);
        }
    }
}

void COptErgebnisse::Betreten(const CPlanAbbild& abbild, std::size_t i) const
{
    CUnt& unt = *m_apUnt[i];
    const CZeitraster& raster = TheZeitraster();
    for (std::size_t s = m_aStdAnfang[i]; s < m_aStdAnfang[i + 1]; ++s) {
        const int slot = abbild.m_aStunden[s];
        if (slot <= 0) continue;
        const std::span<CRaum* const> raeume = PlanRaeume(abbild, m_aRaumAnfang, s);
        CUntStd* std = unt.GetStd(slot);
        // The mark belongs to the plan, also where the period stays: a mark
        // another plan left would be written with this one.
        const auto markieren = [&abbild, s](CUntStd& eintrag) {
            eintrag.m_nFlags = static_cast<std::uint8_t>((eintrag.m_nFlags & ~CUntStd::kMarkeK) | abbild.m_aMarken[s]);
        };
        if (std != nullptr && PlanRaeumeGleich(*std, raeume)) {
            markieren(*std);
            continue;
        }
        if (std == nullptr) {
            const CZrStunde* zr = raster.GetStunde(slot);
            if (zr == nullptr) continue;
            const std::uint8_t flags = abbild.m_aFlags[s];
            const int art = (flags & CUntStd::kErsteHaelfte) != 0    ? CUnt::kErsteHaelfte
                            : (flags & CUntStd::kZweiteHaelfte) != 0 ? CUnt::kZweiteHaelfte
                                                                      : 0;
            bool neu = false;
            std = unt.PlaceAt(zr->m_nTag, zr->m_nPeriode, art, neu);
            if (std == nullptr) continue;
            std->m_nFlags = static_cast<std::uint8_t>((std->m_nFlags & ~CUntStd::kFixiert) | (flags & CUntStd::kFixiert));
        }
        SetzePlanRaeume(unt, *std, raeume);
        markieren(*std);
        if ((std->m_nFlags & CUntStd::kEingetragen) == 0) unt.RegisterStd(*std, 0);
    }
    // The entries in the plan's order, so that the lesson saved again
    // equals the plan.
    const std::size_t anzahl = std::min(m_aStdAnfang[i + 1] - m_aStdAnfang[i], unt.m_aStd.size());
    for (std::size_t j = 0; j < anzahl; ++j) {
        const int slot = std::max<int>(abbild.m_aStunden[m_aStdAnfang[i] + j], 0);
        const auto von = unt.m_aStd.begin() + static_cast<std::ptrdiff_t>(j);
        const auto bis = unt.m_aStd.begin() + static_cast<std::ptrdiff_t>(anzahl);
        const auto it = std::find_if(von, bis, [slot](const CUntStd& std) { return std::max<int>(std.m_nStunde, 0) == slot; });
        if (it != bis && it != von) std::iter_swap(von, it);
    }
}

void COptErgebnisse::ApplyTo(const CPlanAbbild& abbild) const
{
    if (abbild.m_aStunden.size() != m_aStdAnfang.back()) return;
    // Every lesson leaves what the plan does not hold before any enters
    // the plan: a lesson entering while others still stood at their old
    // slots found the plan's rooms taken by placements about to move.
    for (std::size_t i = 0; i < m_apUnt.size(); ++i) Verlassen(abbild, i);
    for (std::size_t i = 0; i < m_apUnt.size(); ++i) {
        Betreten(abbild, i);
        CUnt& unt = *m_apUnt[i];
        if (abbild.m_aFlagA[i] != 0) {
            unt.m_nFlags |= CUnt::kFlagA;
        } else {
            unt.m_nFlags &= ~CUnt::kFlagA;
        }
        unt.m_OptDaten.m_nAlternative = abbild.m_aAlternative[i];
    }
}

bool COptErgebnisse::Gleich(const CPlanAbbild& a, const CPlanAbbild& b) const
{
    if (a.m_aStunden != b.m_aStunden || a.m_aFlags != b.m_aFlags || a.m_aFlagA != b.m_aFlagA ||
        a.m_aAlternative != b.m_aAlternative || a.m_apRaeume.size() != b.m_apRaeume.size()) {
        return false;
    }
    // The rooms of a weekly period as sets.
    for (std::size_t s = 0; s + 1 < m_aRaumAnfang.size(); ++s) {
        const auto von = static_cast<std::ptrdiff_t>(m_aRaumAnfang[s]);
        const auto bis = static_cast<std::ptrdiff_t>(m_aRaumAnfang[s + 1]);
        for (auto it = a.m_apRaeume.begin() + von; it != a.m_apRaeume.begin() + bis; ++it) {
            if (std::find(b.m_apRaeume.begin() + von, b.m_apRaeume.begin() + bis, *it) ==
                b.m_apRaeume.begin() + bis) {
                return false;
            }
        }
    }
    return true;
}

bool COptErgebnisse::IsKnownPlan(int n) const
{
    const int von = n < 0 ? 0 : n;
    const int bis = n < 0 ? kBeste - 1 : n;
    for (int i = von; i <= bis && i < kBeste; ++i) {
        if (n < 0 && m_aBeste[static_cast<std::size_t>(i)].IstLeer()) return false;
        if (Gleich(m_aPlaene[static_cast<std::size_t>(i)], m_AktuellPlan)) return true;
    }
    return false;
}

int COptErgebnisse::InsertBest()
{
    if (IsKnownPlan(-1)) return -1;
    const std::int32_t wert = m_Aktuell.m_nBewertung;
    int position = kBeste;
    while (position > 0 && wert < m_aBeste[static_cast<std::size_t>(position - 1)].m_nBewertung) --position;
    if (position == kBeste) return -1;
    for (int i = kBeste - 2; i >= position; --i) {
        const auto von = static_cast<std::size_t>(i);
        m_aBeste[von + 1] = m_aBeste[von];
        if (!m_aBeste[von].IstLeer()) std::swap(m_aPlaene[von + 1], m_aPlaene[von]);
    }
    m_aBeste[static_cast<std::size_t>(position)] = m_Aktuell;
    m_aPlaene[static_cast<std::size_t>(position)] = m_AktuellPlan;
    return position;
}

int COptErgebnisse::BestErsetzen(const CPlanAbbild& alt)
{
    for (std::size_t i = 0; i < m_aBeste.size() && !m_aBeste[i].IstLeer(); ++i) {
        if (!Gleich(m_aPlaene[i], alt)) continue;
        for (std::size_t k = i; k + 1 < m_aBeste.size(); ++k) {
            m_aBeste[k] = m_aBeste[k + 1];
            std::swap(m_aPlaene[k], m_aPlaene[k + 1]);
        }
        m_aBeste.back() = COptErgebnis::Leer();
        break;
    }
    return InsertBest();
}

bool COptErgebnisse::LoadPlan(COptimierung& opt, int n, int m)
{
    if (n < 0 || n >= kBeste || m_aBeste[static_cast<std::size_t>(n)].IstLeer()) return false;
    if (m >= 0 && m < kBeste) StorePlan(m);
    m_nGeladen = n;
    RestorePlan(n);
    SaveAllLessons();
    SetPlanVorbereitung(0);
    opt.m_nUmbau = COptimierung::kUmbauAlles;
    opt.Vorbereiten();
    if (IFensterDienste* fenster = GetFensterDienste()) fenster->UpdateAllViews(0x2000);
    return true;
}

void COptErgebnisse::Uebernehmen(const COptErgebnisse& kopie, const CSchulZuordnung& zuordnung)
{
    *this = kopie;
    for (CUnt*& unt : m_apUnt) unt = zuordnung.Unt(unt);
    for (CPlanAbbild* abbild : {&m_AktuellPlan, &m_StartPlan, &m_BestPlan}) *abbild = Uebersetzt(*abbild, zuordnung);
    for (CPlanAbbild& abbild : m_aPlaene) abbild = Uebersetzt(abbild, zuordnung);
}

CPlanAbbild COptErgebnisse::Uebersetzt(const CPlanAbbild& kopie, const CSchulZuordnung& zuordnung)
{
    CPlanAbbild abbild = kopie;
    for (CRaum*& raum : abbild.m_apRaeume) raum = zuordnung.Raum(raum);
    return abbild;
}
