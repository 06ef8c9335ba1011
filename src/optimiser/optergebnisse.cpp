#include "optimiser/optergebnisse.h"

#include <algorithm>

#include "model/fensterdienste.h"
#include "model/planungszustand.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "optimiser/besterslot.h"
#include "optimiser/optimierung.h"

namespace {

constexpr std::uint8_t kErgebnisVergleichsFlags = CUntStd::kFixiert | CUntStd::kZweiteHaelfte | CUntStd::kErsteHaelfte;

std::size_t ErgebnisWochenstunden(const CUnt& unt) { return unt.m_nStunden; }

std::size_t ErgebnisRaumZeilen(const CUnt& unt) { return unt.m_aRaumZeilen.size(); }

}  // namespace

CPlanAbbild COptErgebnisse::Leer() const
{
    CPlanAbbild abbild;
    abbild.m_aStunden.assign(m_aStdAnfang.back(), 0);
    abbild.m_aFlags.assign(m_aStdAnfang.back(), 0);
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
                continue;
            }
            const CUntStd& std = unt.m_aStd[k];
            abbild.m_aStunden[s] = std.m_nStunde;
            abbild.m_aFlags[s] = std.m_nFlags & kErgebnisVergleichsFlags;
            const std::size_t n = std::min(zeilen, std.m_apRaeume.size());
            std::copy_n(std.m_apRaeume.begin(), n, abbild.m_apRaeume.begin() + static_cast<std::ptrdiff_t>(r));
        }
        abbild.m_aFlagA[i] = (unt.m_nFlags & CUnt::kFlagA) != 0 ? 1 : 0;
        abbild.m_aAlternative[i] = unt.m_OptDaten.m_nAlternative;
    }
}

void COptErgebnisse::ApplyTo(const CPlanAbbild& abbild) const
{
    if (abbild.m_aStunden.size() != m_aStdAnfang.back()) return;
    for (std::size_t i = 0; i < m_apUnt.size(); ++i) {
        CUnt& unt = *m_apUnt[i];
        const auto anfang = abbild.m_aStunden.begin() + static_cast<std::ptrdiff_t>(m_aStdAnfang[i]);
        const auto ende = abbild.m_aStunden.begin() + static_cast<std::ptrdiff_t>(m_aStdAnfang[i + 1]);
        // Hours the plan does not hold leave their slots; then the plan's
        // hours are entered (with their rooms chosen again).
        for (std::size_t k = unt.m_aStd.size(); k > 0; --k) {
            const CUntStd& std = unt.m_aStd[k - 1];
            if (std.IstPlatziert() && std::find(anfang, ende, std.m_nStunde) == ende) {
                unt.DeleteStd(std.m_nStunde, CUnt::kBereichBleibt);
            }
        }
        for (auto it = anfang; it != ende; ++it) {
            if (*it <= 0) continue;
            const bool da = std::any_of(unt.m_aStd.begin(), unt.m_aStd.end(),
                                        [slot = *it](const CUntStd& std) { return std.m_nStunde == slot; });
            if (!da) SetStunde(unt, *it);
        }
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
