#include "optimiser/raumschritt.h"

#include <algorithm>
#include <numeric>

#include "base/meldung.h"
#include "model/ausweichiter.h"
#include "model/raum.h"
#include "model/setzversuch.h"
#include "model/unt.h"
#include "model/untiter.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "optimiser/optimierung.h"
#include "optimiser/raumoptimierung.h"

namespace {

// A room slot that is fixed or closed.
constexpr std::uint32_t kRaumSchrittGesperrt = CStpElSlot::kFixiert | CStpElSlot::kMarkiert;
// A room slot marked by a block or fixed by one.
constexpr std::uint32_t kRaumSchrittBlockMarken = CRaumOptimierung::kBlockMarke | CRaumOptimierung::kFestMarke;
// The start of a block's cost.
constexpr int kRaumSchrittGrundkosten = 1028;

int RaumSchrittTag(int stunde)
{
    const CZrStunde* zr = TheZeitraster().GetStunde(stunde);
    return zr != nullptr ? zr->m_nTag : 0;
}

}  // namespace

void CRaumKandidatListe::Einfuegen(const CRaumKandidat& kandidat)
{
    for (const CRaumKandidat& k : m_a) {
        if (k.m_pRaum == kandidat.m_pRaum) return;
    }
    const auto pos = std::upper_bound(m_a.begin(), m_a.end(), kandidat.m_nKosten,
                                      [](int kosten, const CRaumKandidat& k) { return kosten < k.m_nKosten; });
    m_a.insert(pos, kandidat);
}

CRaumSchritt::CRaumSchritt(CRaumOptimierung& opt, Art art) : m_Opt(opt), m_eArt(art) {}

int CRaumSchritt::ChainLimit() const { return m_Opt.m_nKettenTiefe; }

void CRaumSchritt::Laden(CUnt& unt)
{
    m_pUnt = &unt;
    m_apStd.clear();
    const int wochen = std::min<int>(unt.m_nStunden, static_cast<int>(unt.m_aStd.size()));
    for (int i = 0; i < wochen; ++i) {
        CUntStd& std = unt.m_aStd[static_cast<std::size_t>(i)];
        if (std.IstPlatziert()) m_apStd.push_back(&std);
    }
    std::stable_sort(m_apStd.begin(), m_apStd.end(),
                     [](const CUntStd* a, const CUntStd* b) { return a->m_nStunde < b->m_nStunde; });
}

bool CRaumSchritt::Setze(int index, int zeile)
{
    if (m_pUnt == nullptr || index < 0 || static_cast<std::size_t>(index) >= m_apStd.size() || zeile < 0 ||
        static_cast<std::size_t>(zeile) >= m_pUnt->m_aRaumZeilen.size()) {
        return false;
    }
    m_nIndex = index;
    m_nZeile = zeile;
    m_pZeile = &m_pUnt->m_aRaumZeilen[static_cast<std::size_t>(zeile)];
    m_nStart = m_apStd[static_cast<std::size_t>(index)]->m_nStunde;
    m_pStundenRaum = RaumAn(0);
    m_pEintrag = m_pStundenRaum != nullptr ? m_pStundenRaum->m_aSlots.GetSlot(m_nStart) : nullptr;
    m_nBlock = BlockLength();
    m_nBelegt = 0;
    m_nBelegtStunde = 0;
    return true;
}

CUntStd* CRaumSchritt::Std(int i) const
{
    const auto j = static_cast<std::size_t>(m_nIndex + i);
    return j < m_apStd.size() ? m_apStd[j] : nullptr;
}

int CRaumSchritt::BlockLength() const
{
    const std::vector<std::uint8_t>& bloecke = m_pUnt->m_aBloecke;
    const int summe = std::accumulate(bloecke.begin(), bloecke.end(), 0);
    const int tag = RaumSchrittTag(m_nStart);
    int laenge = 1;
    for (auto j = static_cast<std::size_t>(m_nIndex) + 1; j < m_apStd.size(); ++j) {
        const int stunde = m_apStd[j]->m_nStunde;
        if (stunde != m_apStd[j - 1]->m_nStunde + 1) break;
        if (RaumSchrittTag(stunde) != tag && summe < 3) break;
        ++laenge;
    }
    return laenge;
}

CRaum* CRaumSchritt::RaumAn(int i) const
{
    const CUntStd* std = Std(i);
    if (std == nullptr || static_cast<std::size_t>(m_nZeile) >= std->m_apRaeume.size()) return nullptr;
    return std->m_apRaeume[static_cast<std::size_t>(m_nZeile)];
}

int CRaumSchritt::HoursWithRoom() const
{
    const auto zeile = static_cast<std::size_t>(m_nZeile);
    return static_cast<int>(std::count_if(m_apStd.begin(), m_apStd.end(), [zeile](const CUntStd* std) {
        return zeile < std->m_apRaeume.size() && std->m_apRaeume[zeile] != nullptr;
    }));
}

void CRaumSchritt::Walk(int optionen)
{
    CUntIter iter(TheUntListe(), CUntIter::kBereichAktuell | CUntIter::kMitRaumZeilen);
    while (CUnt* unt = iter.Next()) {
        Laden(*unt);
        const bool k = (unt->m_nFlags & CUnt::kKeinAusweichraum) != 0;
        std::size_t i = 0;
        while (i < m_apStd.size()) {
            if (!m_Opt.Eligible(unt, m_apStd[i], 0) || !Setze(static_cast<int>(i), 0)) {
                ++i;
                continue;
            }
            const int block = m_nBlock;
            bool schritt = false;
            if ((optionen & CRaumOptimierung::kModusAlle) != 0) {
                schritt = true;
            } else if (k) {
                constexpr int kBeide = CRaumOptimierung::kModusBlock | CRaumOptimierung::kModusK;
                schritt = ChainLimit() == CRaumOptimierung::kKetteEins && (optionen & kBeide) == kBeide;
            } else if (block < 2) {
                schritt = (optionen & CRaumOptimierung::kModusBlock) == 0;
            } else {
                schritt = (optionen & CRaumOptimierung::kModusBlock) != 0 && (optionen & CRaumOptimierung::kModusK) == 0;
            }
            if (schritt) {
                for (std::size_t zeile = 0; zeile < unt->m_aRaumZeilen.size(); ++zeile) {
                    if (Setze(static_cast<int>(i), static_cast<int>(zeile))) Step(optionen);
                }
            }
            i += static_cast<std::size_t>(block);
        }
    }
}

void CRaumSchritt::Step(int /*optionen*/)
{
    switch (m_eArt) {
    case Art::kKette:
        KetteSchritt();
        break;
    case Art::kBilliger:
        BilligerSchritt();
        break;
    case Art::kTausch:
        TauschSchritt();
        break;
    case Art::kWunsch:
        WunschSchritt();
        break;
    case Art::kUebergabe:
        UebergabeSchritt();
        break;
    case Art::kBasis:
        break;
    }
}

// ---- Assigning and releasing ---------------------------------------------

void CRaumSchritt::AssignHour(CRaum& raum, int i)
{
    CUntStd* std = Std(i);
    if (std == nullptr) return;
    const int stunde = std->m_nStunde;
    CStpElSlot* slot = raum.m_aSlots.GetSlot(stunde);
    if (slot == nullptr) return;
    if (slot->m_pUnt != nullptr && slot->m_pUnt != m_pUnt) raum.GibStundeFrei(stunde);
    m_pUnt->SetzeRaum(&raum, *std, m_nZeile);
    if (m_nBlock > 1) slot->m_nZustand |= CRaumOptimierung::kBlockMarke;
    if ((m_pUnt->m_nFlags & (CUnt::kKeinAusweichraum | CUnt::kHalbeStunde)) != 0) {
        slot->m_nZustand |= CRaumOptimierung::kFestMarke;
    }
}

void CRaumSchritt::AssignBlock(CRaum& raum, int anzahl)
{
    for (int i = 0; i < anzahl && Std(i) != nullptr; ++i) {
        if (i > 0 && Std(i)->m_nStunde != Std(i - 1)->m_nStunde + 1 && !TheOptimierung().m_bNebenher) {
            ShowMeldungText("Fehler Raum-Block-Spei");
        }
        AssignHour(raum, i);
    }
}

void CRaumSchritt::ReleaseBlock()
{
    for (int i = 0; i < m_nBlock && Std(i) != nullptr; ++i) {
        if (CRaum* raum = RaumAn(i)) m_pUnt->GibRaumFrei(raum, Std(i)->m_nStunde);
    }
}

bool CRaumSchritt::TryChainRoom(CRaum& raum) const
{
    CSetzVersuch versuch;
    versuch.m_pUnt = m_pUnt;
    versuch.m_pStd = Std(0);
    versuch.m_pElement = &raum;
    versuch.m_nAnzahl = m_nBlock;
    return versuch.IstFrei();
}

// ---- Costs ----------------------------------------------------------------

int CRaumSchritt::KapazitaetsKosten(const CRaum& raum) const
{
    const int n = m_pZeile != nullptr ? m_pZeile->m_nSchueler : 0;
    if (!m_Opt.m_bKapazitaet || n <= 0) return 0;
    const int c = raum.m_nKapazitaet;
    if (c == 0) return 30;
    if (c < n) return (n - c) * 4 + 40;
    return c - n;
}

int CRaumSchritt::HomeRoomBonus(const CRaum& raum) const
{
    const CStpEl* element = m_Opt.Verknuepft(*m_pUnt, m_nZeile);
    if (element == nullptr) return 0;
    const CZrStunde* zr = TheZeitraster().GetStunde(m_nStart);
    const CRaum* vorzug = m_Opt.m_Halbtag.Vorzug(element, zr != nullptr ? zr->m_nHalbtag : 0);
    if (vorzug == nullptr) return 0;
    if (vorzug != &raum) return 20;
    return vorzug == element->m_pRaum ? -20 : 0;
}

int CRaumSchritt::BlockCost(CRaum& raum, int optionen)
{
    m_nBelegt = 0;
    m_nBelegtStunde = 0;
    const int kapazitaet = KapazitaetsKosten(raum);
    const bool inKette = CRaum::IsInAusweichKette(&raum, m_pZeile->m_pRaum);
    int kosten = kRaumSchrittGrundkosten;
    CUnt* erster = nullptr;
    bool endetInnen = false;
    for (int i = 0; i < m_nBlock && Std(i) != nullptr; ++i) {
        const int stunde = Std(i)->m_nStunde;
        const CStpElSlot* slot = raum.m_aSlots.GetSlot(stunde);
        if (slot == nullptr || (slot->m_nZustand & (CStpElSlot::kKollision | CRaumOptimierung::kFestMarke)) != 0) {
            return kUnmoeglich;
        }
        CUnt* besetzer = slot->m_pUnt != m_pUnt ? slot->m_pUnt : nullptr;
        if (besetzer != nullptr) {
            const CZrStunde* zr = TheZeitraster().GetStunde(stunde);
            const bool ersteDesTages = zr == nullptr || (zr->m_nFlags & CZrZeiten::kErsteTag) != 0;
            const bool letzteDesTages = zr == nullptr || (zr->m_nFlags & CZrZeiten::kLetzteTag) != 0;
            if (erster != nullptr && besetzer != erster) return kUnmoeglich;
            if (erster == nullptr) {
                // An occupant whose block began before ours cannot move.
                if (!ersteDesTages && raum.m_aSlots.GetUnt(stunde - 1) == besetzer) return kUnmoeglich;
                erster = besetzer;
                m_nBelegtStunde = stunde;
            }
            ++m_nBelegt;
            endetInnen = letzteDesTages || raum.m_aSlots.GetUnt(stunde + 1) != besetzer;
            if ((optionen & 1) == 0 && &raum != RaumAn(i)) return kUnmoeglich;
            if (!m_Opt.IsRoomEligible(besetzer, stunde, 0)) return kUnmoeglich;
        }
        if (raum.GetZeitwunsch(stunde) == 1) return kUnmoeglich;
        kosten += kapazitaet + HomeRoomBonus(raum);
        if (inKette) {
            kosten += 20 * HoursWithRoom() - (&raum == m_pZiel ? 5 : 0) - 20 * m_pUnt->m_nRaumStunden + 5;
        }
    }
    if (m_nBelegt > 0 && !endetInnen) return kUnmoeglich;
    return kosten;
}

// ---- The steps --------------------------------------------------------------

void CRaumSchritt::KetteSchritt()
{
    const int toleranz = m_Opt.m_nDurchlauf;
    const int benoetigt = m_pUnt->m_nRaumStunden;
    const int vergeben = HoursWithRoom();
    const int woche = m_pUnt->m_nStunden;
    m_pZiel = m_pZeile->m_pRaum;
    int anzahl = benoetigt - vergeben - toleranz;
    if (woche == benoetigt || vergeben == 0) ++anzahl;
    if (woche != benoetigt && vergeben >= benoetigt) {
        if (anzahl >= 0) {
            anzahl = 0;
        } else if (m_pStundenRaum == nullptr && toleranz < 2 && m_pZeile->m_pWunschRaum != nullptr &&
                   m_pZeile->m_pWunschRaum != m_pZeile->m_pRaum) {
            m_pZiel = m_pZeile->m_pWunschRaum;
            anzahl = woche - vergeben - toleranz;
        }
    }
    if (anzahl < 0 || m_pZiel == nullptr) return;
    if (m_pStundenRaum != nullptr && (CRaum::IsInAusweichKette(m_pStundenRaum, m_pZeile->m_pRaum) ||
                                      (m_pEintrag != nullptr && (m_pEintrag->m_nZustand & kRaumSchrittBlockMarken) != 0))) {
        return;
    }
    CAusweichIter kette(m_pZiel, ChainLimit());
    while (CRaum* raum = kette.Next(0)) {
        if (!TryChainRoom(*raum)) continue;
        ReleaseBlock();
        for (int i = 0; i < m_nBlock; ++i) AssignHour(*raum, i);
        return;
    }
}

void CRaumSchritt::BilligerSchritt()
{
    if (m_pZeile->m_pRaum == nullptr || m_pZeile->m_pRaum == m_pZeile->m_pWunschRaum) return;
    if (HoursWithRoom() >= m_pUnt->m_nRaumStunden) return;
    if (m_pStundenRaum != nullptr && (CRaum::IsInAusweichKette(m_pStundenRaum, m_pZeile->m_pRaum) ||
                                      (m_pEintrag != nullptr && (m_pEintrag->m_nZustand & kRaumSchrittBlockMarken) != 0))) {
        return;
    }
    m_pZiel = m_pZeile->m_pRaum;
    int beste = kUnmoeglich;
    CRaum* bester = nullptr;
    CAusweichIter kette(m_pZeile->m_pRaum, ChainLimit());
    while (CRaum* raum = kette.Next(0)) {
        if (raum == m_pStundenRaum) continue;
        const CStpElSlot* slot = raum->m_aSlots.GetSlot(m_nStart);
        if (slot == nullptr || (slot->m_nZustand & kRaumSchrittGesperrt) != 0 ||
            (slot->m_pUnt != nullptr && (slot->m_nZustand & kRaumSchrittBlockMarken) != 0)) {
            continue;
        }
        const int d = BlockCost(*raum, 1);
        if (d >= beste) continue;
        if (m_nBelegt > 0) continue;  // only a room without occupant is taken
        beste = d;
        bester = raum;
    }
    if (bester == nullptr) return;
    ReleaseBlock();
    AssignBlock(*bester, m_nBlock);
}

void CRaumSchritt::TauschSchritt()
{
    if (m_pStundenRaum == nullptr || m_pEintrag == nullptr ||
        (m_pEintrag->m_nZustand & (CStpElSlot::kKollision | CRaumOptimierung::kFestMarke)) != 0) {
        return;
    }
    Candidates(1);
    if (m_Kandidaten.Leer()) return;
    Choose();
}

void CRaumSchritt::WunschSchritt()
{
    if (m_pStundenRaum != nullptr) return;
    CRaum* wunsch = m_pZeile->m_pWunschRaum;
    if (wunsch == nullptr || wunsch == m_pZeile->m_pRaum) return;
    CAusweichIter kette(wunsch, ChainLimit());
    while (CRaum* raum = kette.Next(0)) {
        if (!TryChainRoom(*raum)) continue;
        AssignBlock(*raum, m_nBlock);
        return;
    }
}

void CRaumSchritt::UebergabeSchritt()
{
    if (HoursWithRoom() == 0 || m_pUnt->m_nRaumStunden == m_pUnt->m_nStunden || m_pStundenRaum == nullptr ||
        m_pEintrag == nullptr || (m_pEintrag->m_nZustand & CRaumOptimierung::kGewuenscht) == 0) {
        return;
    }
    const auto zeile = static_cast<std::size_t>(m_nZeile);
    const std::size_t n = m_apStd.size();
    for (std::size_t k = 1; k < n; ++k) {
        CUntStd* std = m_apStd[(static_cast<std::size_t>(m_nIndex) + k) % n];
        if (zeile < std->m_apRaeume.size() && std->m_apRaeume[zeile] != nullptr) continue;
        CStpElSlot* slot = m_pStundenRaum->m_aSlots.GetSlot(std->m_nStunde);
        if (slot == nullptr || (slot->m_nZustand & kRaumSchrittGesperrt) != 0) continue;
        if (slot->m_pUnt == nullptr) {
            CRaum* raum = m_pStundenRaum;
            m_pUnt->GibRaumFrei(raum, m_nStart);
            m_pUnt->SetzeRaum(raum, *std, m_nZeile);
            return;
        }
        slot->m_nZustand |= CRaumOptimierung::kGewuenscht;
    }
}

// ---- The exchange -------------------------------------------------------------

void CRaumSchritt::Collect(int optionen)
{
    CAusweichIter kette(m_pZiel, ChainLimit());
    while (CRaum* raum = kette.Next(0)) {
        int kosten = BlockCost(*raum, optionen);
        if (m_pZiel != m_pZeile->m_pRaum && !CRaum::IsInAusweichKette(raum, m_pZeile->m_pRaum)) kosten += 3000;
        if (raum == m_pStundenRaum) {
            m_nAktuell = kosten;
            m_bAktuell = true;
            continue;
        }
        if (kosten > 19999) continue;
        m_Kandidaten.Einfuegen({raum, kosten, m_nBelegt, m_nBelegtStunde});
    }
}

void CRaumSchritt::Candidates(int optionen)
{
    m_Kandidaten.Leeren();
    m_pZiel = m_pZeile->m_pRaum;
    m_nAktuell = 0;
    m_bAktuell = false;
    if (m_pZiel == nullptr) return;
    Collect(optionen);
    if (!m_bAktuell && m_pStundenRaum != nullptr && !CRaum::IsInAusweichKette(m_pStundenRaum, m_pZiel) &&
        m_pZeile->m_pWunschRaum != nullptr) {
        m_pZiel = m_pZeile->m_pWunschRaum;
        Collect(optionen);
    }
}

bool CRaumSchritt::OccupantContext(CRaumSchritt& anderer, CRaum& raum, int belegtStunde, int belegt)
{
    CUnt* besetzer = raum.m_aSlots.GetUnt(belegtStunde);
    if (besetzer != nullptr) {
        anderer.Laden(*besetzer);
        for (std::size_t j = 0; j < anderer.m_apStd.size(); ++j) {
            const CUntStd* std = anderer.m_apStd[j];
            if (std->m_nStunde != belegtStunde) continue;
            for (std::size_t zeile = 0; zeile < std->m_apRaeume.size(); ++zeile) {
                if (std->m_apRaeume[zeile] != &raum) continue;
                anderer.Setze(static_cast<int>(j), static_cast<int>(zeile));
                anderer.m_nBlock = belegt;
                return true;
            }
        }
    }
    m_Kandidaten.Leeren();
    return false;
}

void CRaumSchritt::Choose()
{
    if (m_Kandidaten.Leer() || m_Kandidaten.Alle().front().m_nKosten >= m_nAktuell) return;
    CRaum* alt = m_pStundenRaum;
    ReleaseBlock();
    CRaum* gewaehlt = nullptr;
    const std::vector<CRaumKandidat> kandidaten = m_Kandidaten.Alle();
    for (const CRaumKandidat& kandidat : kandidaten) {
        if (kandidat.m_nKosten >= m_nAktuell) break;
        if (kandidat.m_nBelegt == 0) {
            gewaehlt = kandidat.m_pRaum;
            break;
        }
        ++m_Opt.m_nTauschVersuche;
        CRaumSchritt& besetzer = *m_Opt.m_pBesetzer;
        if (!OccupantContext(besetzer, *kandidat.m_pRaum, kandidat.m_nBelegtStunde, kandidat.m_nBelegt)) break;
        besetzer.Candidates(1);
        if (besetzer.m_Kandidaten.Leer()) continue;
        const CRaumKandidat beste = besetzer.m_Kandidaten.Alle().front();
        if (besetzer.m_nAktuell + m_nAktuell - beste.m_nKosten - kandidat.m_nKosten <= 0) continue;
        besetzer.ReleaseBlock();
        AssignBlock(*kandidat.m_pRaum, m_nBlock);
        besetzer.AssignBlock(*beste.m_pRaum, besetzer.m_nBlock);
        ++m_Opt.m_nTauschDurchgefuehrt;
        return;
    }
    if (gewaehlt == nullptr) gewaehlt = alt;
    if (gewaehlt != nullptr) AssignBlock(*gewaehlt, m_nBlock);
}
