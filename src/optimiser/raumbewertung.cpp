#include "optimiser/raumbewertung.h"

#include <algorithm>

#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "model/untraumzeile.h"
#include "model/zeitraster.h"
#include "optimiser/elstunde.h"
#include "optimiser/optimierung.h"
#include "optimiser/optkontext.h"
#include "optimiser/slotbewertung.h"

namespace {

constexpr int kRbVersuche = 40;
constexpr int kRbBelegtZuschlag = 1000;
constexpr int kRbSetzenGrenze = 2000;

CRaum* RbAlternative(const CRaum* raum) { return raum != nullptr ? static_cast<CRaum*>(raum->m_pRaum) : nullptr; }

int RbEinheiten(const CRaum* raum) { return raum != nullptr ? raum->m_Planung.m_nRaumGewicht : 0; }

// The half of a slot of the room is free for a pair lesson.
bool RbHalbFrei(const CRaum& raum, int stunde, int seite)
{
    const CStpElSlot* slot = raum.m_aSlots.GetSlot(stunde);
    if (slot == nullptr) return false;
    if (slot->m_pUnt == nullptr) return raum.m_Zeitwunsch.Get(stunde) != 1;
    if ((slot->m_nZustand & elstunde::kMehrere) != 0 || (slot->m_pUnt->m_nFlags & CUnt::kHalbeStunde) == 0) return false;
    const CUntStd* std = slot->m_pUnt->GetStd(stunde);
    if (std == nullptr) return false;
    // The lesson there holds the other half only.
    return (std->m_nFlags & (seite == 1 ? CUntStd::kZweiteHaelfte : CUntStd::kErsteHaelfte)) != 0;
}

}  // namespace

CRaumBewertung& TheRaumBewertung() { return TheOptKontext().Teil<CRaumBewertung>(); }

void CRaumBewertung::Rate(CUnt& unt)
{
    m_bBeschaeftigt = true;
    m_pUnt = &unt;
    if (!unt.m_aRaumZeilen.empty()) {
        const COptimierung& opt = TheOptimierung();
        const bool setzen = COptimierung::GetPlanung() == COptimierung::kPlanungSetzen;
        // The lesson's own rooms at its slot count as free (TakeSingle).
        m_nGrenze = (!setzen || opt.m_bStreng || opt.m_bEntfernen) ? slotwert::kUnmoeglich : kRbSetzenGrenze;
        if (!TheBewertung().m_bGruppenLauf) RaumReservierungenLoeschen();
        for (CUntRaumZeile& zeile : unt.m_aRaumZeilen) {
            if (zeile.m_pRaum == nullptr) zeile.m_pRaum = zeile.m_pWunschRaum;
            RateRow(zeile, zeile.m_pRaum);
        }
    }
    m_bBeschaeftigt = false;
}

void CRaumBewertung::RateRow(CUntRaumZeile& zeile, CRaum* raum)
{
    const CUnt& unt = *m_pUnt;
    const int noetig = unt.m_nRaumStunden != 0 ? unt.m_nRaumStunden : unt.m_nStunden;
    if (zeile.m_nImRaum >= noetig) return;
    m_pZeile = &zeile;
    int a = noetig - zeile.m_nImRaum;
    if (COptimierung::GetPlanung() == COptimierung::kPlanungSetzen && unt.m_nOffen == unt.m_nStunden) a = 1;
    const CBewertung& bew = TheBewertung();
    const int g = RbEinheiten(raum);
    m_nK = std::min(a * g, m_nGrenze);
    m_nEinheit = std::min({g * bew.Gewicht(3) / 32, bew.Gewicht(3), g / 2});
    m_aSaetze.assign(static_cast<std::size_t>(bew.Stunden()) + 1, CRaumSatz{});
    for (CRaumSatz& satz : m_aSaetze) {
        satz.m_nBest = slotwert::kUnmoeglich;
        for (int& p : satz.m_anPaar) p = slotwert::kUnmoeglich;
    }
    const int versuche = (unt.m_nFlags & CUnt::kKeinAusweichraum) != 0 ? 1 : kRbVersuche;
    const int basis = 4 * (bew.Gewicht(0) / 2);
    CRaum* erste = nullptr;
    CRaum* kandidat = raum;
    for (int i = 0; i < versuche && kandidat != nullptr; ++i) {
        m_nAlternative = i == 0 ? 0 : (basis + i - 1) / 4;
        if (i > 0 && m_nAlternative >= m_nK) break;
        m_bKapazitaet = zeile.m_nSchueler != 0 && kandidat->m_nKapazitaet != 0 &&
                        TheOptimierung().RaumKapazitaet();
        RateRoom(*kandidat);
        CRaum* naechster = RbAlternative(kandidat);
        if (naechster == nullptr || naechster == raum || naechster == erste) break;
        if (erste == nullptr) erste = naechster;
        kandidat = naechster;
    }
    Combine();
}

void CRaumBewertung::RateRoom(CRaum& raum)
{
    m_nKapazitaet = 0;
    if (m_bKapazitaet) {
        const int noetig = m_pZeile->m_nSchueler;
        const int v = raum.m_nGewicht * TheBewertung().Gewicht(19) / 4;
        const int c = (raum.m_nKapazitaet - noetig) * 20 / noetig;
        if (c > 2) {
            m_nKapazitaet = std::min(v * (c - 2) / 6, m_nK * 3 / 4);
        } else if (c < 0) {
            m_nKapazitaet = -2 * c * v;
        }
    }
    const CBewertung& bew = TheBewertung();
    const bool paar = (m_pUnt->m_nFlags & CUnt::kHalbeStunde) != 0;
    for (int s = 1; s <= bew.Stunden(); ++s) {
        if (bew.Wert(s) > slotwert::kGesperrt) continue;
        const CStpElSlot* slot = raum.m_aSlots.GetSlot(s);
        if (slot == nullptr || (slot->m_nZustand & elstunde::kMehrere) != 0) continue;
        if (paar) {
            TakePair(raum, s);
        } else if ((slot->m_nZustand & (elstunde::kFixiert | elstunde::kGeschlossen)) == 0) {
            TakeSingle(raum, s);
        }
    }
}

void CRaumBewertung::TakeSingle(CRaum& raum, int stunde)
{
    CRaumSatz& satz = m_aSaetze[static_cast<std::size_t>(stunde)];
    int b = std::min(m_nAlternative + m_nKapazitaet, m_nK);
    if (b >= satz.m_nBest) return;
    const COptimierung& opt = TheOptimierung();
    const CBewertung& bew = TheBewertung();
    if (opt.m_nSchlechtModus == 1 && raum.m_nGewicht >= 4 && stunde != bew.m_nStunde && satz.m_pBest == nullptr) {
        satz.m_pBest = &raum;
    }
    const CStpElSlot* slot = raum.m_aSlots.GetSlot(stunde);
    if ((slot->m_nZustand & (elstunde::kGrenze | elstunde::kMehrere)) != 0) return;
    const CUnt* dort = slot->m_pUnt;
    const bool setzen = COptimierung::GetPlanung() == COptimierung::kPlanungSetzen;
    if (dort == nullptr || dort == m_pUnt || (!setzen && UntKlassenGedeckt(*dort, *m_pUnt))) {
        satz.m_nFlags |= CRaumSatz::kFrei;
    } else {
        if (satz.m_pBest != &raum || (satz.m_nFlags & CRaumSatz::kFrei) != 0) return;
        satz.m_nFlags |= CRaumSatz::kBelegt;
        b += kRbBelegtZuschlag;
    }
    satz.m_nBest = std::min(b, m_nGrenze);
    satz.m_pBest = &raum;
}

void CRaumBewertung::TakePair(CRaum& raum, int stunde)
{
    CRaumSatz& satz = m_aSaetze[static_cast<std::size_t>(stunde)];
    int a = std::min(m_nAlternative + m_nKapazitaet, m_nK);
    const CStpElSlot* slot = raum.m_aSlots.GetSlot(stunde);
    if (a >= satz.m_nBest || (slot->m_nZustand & elstunde::kGrenze) != 0) return;
    a = std::min(a, m_nGrenze);
    const bool erste = RbHalbFrei(raum, stunde, 1);
    const bool zweite = RbHalbFrei(raum, stunde, 2);
    const bool ganz = slot->m_pUnt == nullptr && raum.m_Zeitwunsch.Get(stunde) != 1;
    if (erste && zweite && ganz) {
        satz.m_nFlags |= CRaumSatz::kFrei;
        satz.m_pBest = &raum;
        satz.m_nBest = a;
        for (int i = 0; i < 3; ++i) {
            if (satz.m_anPaar[i] > a) {
                satz.m_apPaar[i] = &raum;
                satz.m_anPaar[i] = 0;
                satz.m_nFlags |= static_cast<std::uint8_t>(i == 2 ? CRaumSatz::kPaar3 : (i == 0 ? CRaumSatz::kPaar1 : CRaumSatz::kPaar2));
            }
        }
        return;
    }
    const bool ok[3] = {erste, zweite, ganz};
    for (int i = 0; i < 3; ++i) {
        if (ok[i] && a < satz.m_anPaar[i]) {
            satz.m_apPaar[i] = &raum;
            satz.m_anPaar[i] = a;
        }
    }
}

void CRaumBewertung::Combine()
{
    CBewertung& bew = TheBewertung();
    const bool paar = (m_pUnt->m_nFlags & CUnt::kHalbeStunde) != 0;
    int summe = 0;
    for (int s = 1; s <= bew.Stunden(); ++s) {
        CSlotWert& zelle = bew.Zeile()[static_cast<std::size_t>(s)];
        CRaumSatz& satz = m_aSaetze[static_cast<std::size_t>(s)];
        if (zelle.m_nWert > slotwert::kGesperrt) {
            zelle.m_nWert = slotwert::kUnmoeglich;
            summe += zelle.m_nWert;
            continue;
        }
        if (!paar || satz.m_pBest != nullptr) {
            int punkte = satz.m_nBest;
            CRaum* raum = satz.m_pBest;
            if (raum == nullptr || punkte > slotwert::kGesperrt) {
                punkte = m_nK;
                raum = nullptr;
            } else {
                RaumReservieren(*raum, s);
                // Without a free room the pairing check of worst-hour mode 1
                // decides for an occupied room.
                if ((satz.m_nFlags & CRaumSatz::kFrei) == 0) {
                    const bool teilen = TheOptimierung().m_nSchlechtModus == 1 && (satz.m_nFlags & CRaumSatz::kBelegt) != 0;
                    punkte = teilen ? bew.RaumTeilungsKosten(*raum, s, punkte, m_nK) : m_nK;
                }
            }
            bew.SetLaufwert(zelle.m_nWert);
            bew.AddCost(s, punkte, CBewertung::kGrundRaum);
            if (bew.Laufwert() <= slotwert::kGesperrt && raum != nullptr) {
                const int c = raum->m_Zeitwunsch.Get(s);
                int wert = bew.Laufwert();
                if (c == 1 || c == 2) {
                    wert += 2 * m_nEinheit;
                } else if (c == 3) {
                    wert += m_nEinheit;
                } else if (c >= 4 && c <= 6 && raum->m_aSlots.GetUnt(s) == nullptr) {
                    wert -= (c - 3) * m_nEinheit;
                }
                bew.SetLaufwert(wert);
            }
            zelle.m_nWert = bew.Laufwert() > slotwert::kGesperrt ? slotwert::kUnmoeglich : bew.Laufwert();
        } else {
            for (int i = 0; i < 3; ++i) {
                CSlotWert& halb = bew.HalbZelle(i + 1, s);
                const int punkte = satz.m_apPaar[i] != nullptr ? satz.m_anPaar[i] : m_nK;
                halb.m_nWert = std::min(halb.m_nWert + punkte, slotwert::kUnmoeglich);
                if (satz.m_apPaar[i] != nullptr) RaumReservieren(*satz.m_apPaar[i], s);
            }
        }
        summe += zelle.m_nWert;
    }
    bew.SetSumme(summe);
}
