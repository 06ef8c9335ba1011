#include "optimiser/blockbewertung.h"

#include <algorithm>

#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untraumzeile.h"
#include "model/untstd.h"
#include "model/zeitraster.h"
#include "optimiser/optimierung.h"
#include "optimiser/optkontext.h"
#include "optimiser/slotbewertung.h"

namespace {

constexpr int kBlockHalbtagGrenze = 2000;
constexpr int kBlockGeradePeriode = 6;
constexpr int kBlockRangEnde = -9999;
constexpr int kBlockRangStart = 9999;

bool BlockStrikt(const CUnt& unt)
{
    return (unt.m_nFlags & (CUnt::kHalbeStunde | CUnt::kDoppelStrikt)) != 0;
}

int BlockVormittage()
{
    const CZeitraster& raster = TheZeitraster();
    return raster.m_nStundenProTag - raster.m_nNachmittag;
}

}  // namespace

CBlockBewertung& TheBlockBewertung() { return TheOptKontext().Teil<CBlockBewertung>(); }

int CBlockBewertung::BlockRand(int p, int n, bool strikt) const
{
    const CZeitraster& raster = TheZeitraster();
    const int q = std::min(p + n - 1, raster.GetStunden());
    const CZrStunde* erste = raster.GetStunde(p);
    const CZrStunde* letzte = raster.GetStunde(q);
    if (erste == nullptr || letzte == nullptr) return 0;
    const int m = BlockVormittage();
    const int a = raster.m_nNachmittag;
    int punkte = 0;
    if ((erste->m_nFlags & CZrZeiten::kErsteTag) == 0) {
        const bool halbtagRand = (erste->m_nFlags & CZrZeiten::kErsteHalbtag) != 0 ||
                                 (letzte->m_nFlags & CZrZeiten::kLetzteHalbtag) != 0;
        if (!((letzte->m_nFlags & CZrZeiten::kLetzteTag) != 0 || (m >= n && a >= n && halbtagRand))) {
            punkte += TheBewertung().Gewicht(36);
        }
    }
    if (erste->m_nHalbtag == letzte->m_nHalbtag) return punkte;
    if ((m < n || a < n) && (erste->m_nTag == letzte->m_nTag || raster.m_nStundenProTag < n)) return punkte;
    punkte += kBlockHalbtagGrenze;
    if (strikt) punkte += kBlockHalbtagGrenze;
    return punkte;
}

void CBlockBewertung::Rate(CUnt& unt, int blockLaenge)
{
    CBewertung& bew = TheBewertung();
    const CZeitraster& raster = TheZeitraster();
    const int n = std::max(blockLaenge, 1);
    const int sperre = TheOptimierung().m_nSperrKosten;
    AddTeamSpread(unt);
    // The placement engine places by difficulty alone and keeps no usage
    // count of its passes, so the slots' usage weights add nothing.
    const int u = 0;
    const int stunden = raster.GetStunden();
    CSlotZeile& zeile = bew.Zeile();
    const bool strikt = BlockStrikt(unt);
    const bool spannen = (unt.m_nFlags & CUnt::kPausenUeber) != 0;
    int summe = 0;
    for (int d = 1; d <= stunden; ++d) {
        const CZrStunde& zr = *raster.GetStunde(d);
        const CZrTagDef* tag = raster.GetTagDef(zr.m_nTag);
        CSlotWert& zelle = zeile[static_cast<std::size_t>(d)];
        int v = d > stunden - n + 1 ? sperre : zelle.m_nWert;
        const int e = (tag != nullptr ? tag->m_nTagWert : 0) + v;
        if (e > slotwert::kGesperrt) {
            zelle.m_nWert = sperre;
            summe += zelle.m_nWert;
            continue;
        }
        if (!strikt && n == 2) {
            if ((zr.m_nFlags & CZrZeiten::kLetzteHalbtag) != 0 || (!spannen && (zr.m_nFlags & CZrZeiten::kZuNaechster) == 0)) {
                v = e + kBlockHalbtagGrenze;
            }
            if (zr.m_nPeriode % 2 == 0) v += kBlockGeradePeriode;
        } else if (!strikt && n > 2) {
            v = e + BlockRand(d, n, strikt);
        }
        if (v > slotwert::kGesperrt) {
            zelle.m_nWert = sperre;
            summe += zelle.m_nWert;
            continue;
        }
        for (int k = 1; k < n && d + k <= stunden; ++k) v += zeile[static_cast<std::size_t>(d + k)].m_nWert;
        if (v > slotwert::kGesperrt) {
            zelle.m_nWert = sperre;
            summe += zelle.m_nWert;
            continue;
        }
        v += Bedarf(unt, d);
        v += u * zr.m_nNutzung;
        zelle.m_nWert = v <= slotwert::kGesperrt ? v : sperre;
        summe += zelle.m_nWert;
    }
    bew.SetSumme(summe);
}

void CBlockBewertung::ApplyBlockEdges(CUnt& unt, int blockLaenge)
{
    CSlotZeile& zeile = TheBewertung().Zeile();
    const int stunden = TheZeitraster().GetStunden();
    const int n = std::max(blockLaenge, 1);
    const int sperre = TheOptimierung().m_nSperrKosten;
    const bool strikt = BlockStrikt(unt);
    for (int d = 1; d <= stunden - n + 1; ++d) {
        CSlotWert& zelle = zeile[static_cast<std::size_t>(d)];
        if (zelle.m_nWert == sperre) continue;
        const int v = zelle.m_nWert + BlockRand(d, n, strikt);
        zelle.m_nWert = v > slotwert::kGesperrt - 1 ? sperre : v;
    }
    for (int d = std::max(stunden - n + 2, 1); d <= stunden; ++d) zeile[static_cast<std::size_t>(d)].m_nWert = sperre;
}

void CBlockBewertung::AddTeamSpread(CUnt& unt)
{
    const int ueberschuss = static_cast<int>(unt.m_apLe.size()) - unt.m_OptDaten.m_nLeAusnahmen -
                            static_cast<int>(unt.m_apKla.size());
    if (ueberschuss <= 0) return;
    FindRankLimits();
    CBewertung& bew = TheBewertung();
    const CZeitraster& raster = TheZeitraster();
    const int sperre = TheOptimierung().m_nSperrKosten;
    int summe = 0;
    for (int s = 1; s <= raster.GetStunden(); ++s) {
        CSlotWert& zelle = bew.Zeile()[static_cast<std::size_t>(s)];
        const int rang = raster.GetStunde(s)->m_nRang;
        if (rang >= m_nT10 && zelle.m_nWert < sperre) zelle.m_nWert += rang >= m_nT5 ? 4 * ueberschuss : 2 * ueberschuss;
        summe += zelle.m_nWert;
    }
    bew.SetSumme(summe);
}

void CBlockBewertung::FindRankLimits()
{
    const CZeitraster& raster = TheZeitraster();
    m_nT5 = m_nT10 = 0;
    int j = 0;
    int i = 0;
    int obergrenze = kBlockRangStart;
    for (;;) {
        int wert = kBlockRangEnde;
        for (int s = 1; s <= raster.GetStunden(); ++s) {
            const int rang = raster.GetStunde(s)->m_nRang;
            if (rang < obergrenze && rang > wert) wert = rang;
        }
        if (wert <= kBlockRangEnde) return;
        for (int s = 1; s <= raster.GetStunden(); ++s) {
            const CZrStunde& zr = *raster.GetStunde(s);
            if (zr.m_nRang != wert) continue;
            ++j;
            if ((zr.m_nFlags & CZrZeiten::kNachmittag) == 0) ++i;
        }
        if (j <= 5 && i <= 2) m_nT5 = wert;
        m_nT10 = wert;
        if (j >= 10 && i >= 5) return;
        obergrenze = wert;
    }
}

void CBlockBewertung::AddSimilarity(CUnt& unt)
{
    CBewertung& bew = TheBewertung();
    const int sperre = TheOptimierung().m_nSperrKosten;
    const int w = bew.Gewicht(37);
    const std::size_t h = unt.m_nStunden;
    int summe = bew.Summe();
    for (std::size_t i = h; i < 2 * h && i < unt.m_aStd.size(); ++i) {
        const int s = unt.m_aStd[i].m_nStunde;
        if (s <= 0 || s > bew.Stunden()) continue;
        CSlotWert& zelle = bew.Zeile()[static_cast<std::size_t>(s)];
        if (zelle.m_nWert >= sperre) continue;
        zelle.m_nWert -= w;
        summe -= w;
    }
    bew.SetSumme(summe);
}

int CBlockBewertung::Bedarf(const CUnt& unt, int stunde)
{
    const auto punkte = [stunde](const CStpEl* element, int grenze) {
        if (element == nullptr) return 0;
        const std::vector<std::uint8_t>& last = element->m_Planung.m_aLast;
        if (static_cast<std::size_t>(stunde) >= last.size()) return 0;
        return DemandPunkte(last[static_cast<std::size_t>(stunde)], grenze);
    };
    int summe = 0;
    for (const CKla* kla : unt.m_apKla) summe += punkte(kla, -1);
    for (const CLe* le : unt.m_apLe) {
        if (le != nullptr && (le->m_Planung.m_nOptFlags & CStpElPlanung::kUeberspringen) == 0) summe += punkte(le, -1);
    }
    for (const CUntRaumZeile& zeile : unt.m_aRaumZeilen) {
        if (zeile.m_pRaum != nullptr) summe += punkte(zeile.m_pRaum, zeile.m_pRaum->m_nKapazitaet / 2);
    }
    return summe;
}

int CBlockBewertung::DemandPunkte(std::uint8_t bedarf, int grenze)
{
    const int c1 = (bedarf >> 3) & 0x3;
    const int c2 = (bedarf >> 5) & 0x7;
    int punkte = (c2 > 0 ? -15 / c2 : 0) + 20 * c1;
    if ((bedarf & 0x02) != 0) punkte += 40;
    if ((bedarf & 0x01) != 0) punkte += 60;
    if (grenze >= 0) punkte = std::min(punkte, grenze);
    return punkte;
}
