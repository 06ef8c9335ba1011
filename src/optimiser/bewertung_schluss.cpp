// The final rules every element pass runs last (sites, slot requests, lunch
// break, lessons per day, single hours) and the half-hour rules.

#include <algorithm>
#include <map>
#include <vector>

#include "base/schuljahrbasis.h"
#include "base/tageswerte.h"
#include "base/zahlen.h"
#include "base/zeitbereich.h"
#include "model/kla.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "model/zeitraster.h"
#include "optimiser/elstunde.h"
#include "optimiser/optimierung.h"
#include "optimiser/slotbewertung.h"
#include "optimiser/slotbewertung_helfer.h"

namespace {

constexpr int kSchlussFreiBonus = 2;
constexpr int kSchlussNachmittag = 15;
constexpr int kSchlussOrtHalten = 20;
constexpr int kSchlussEinzelKlasse = 5;
constexpr int kSchlussLeerTag = 20;
// The empty-day rule's classes: at most this many periods a day on average.
constexpr int kSchlussLeerTagStunden = 4;

bool SchlussZiffer(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int CBewertung::Schlussregeln()
{
    const COptimierung& opt = Opt();
    const std::uint8_t flags = m_pZr->m_nFlags;
    if ((m_pElement->m_Planung.m_nBewOptionen & CStpElPlanung::kOrt) != 0) {
        if ((flags & CZrZeiten::kErsteHalbtag) != 0 && opt.m_bAussenHalbtag) OrtHalbtag();
        OrtRegel();
        Melden(43, m_nWert, 0);
    }
    if (m_nWunsch != 0) {
        StundenwunschRegel();
        Melden(44, m_nWert, 0);
    }
    if ((m_pRec->m_nZustand & (elstunde::kMittagPause | elstunde::kNachMittag)) != 0) {
        MittagRegel();
        Melden(45, m_nWert, 0);
    }
    TageszahlRegel();
    if (m_cArt == 'K') LeerTagRegel();
    Melden(46, m_nWert, 0);
    if (m_nAh <= 2) {
        if (m_bAlt) {
            EinzelstundeRegelAlt();
        } else {
            EinzelstundeRegel();
        }
        Melden(47, m_nWert, 0);
    }
    if (!HatUnt(m_pRec) && (m_pRec->m_nZustand & elstunde::kFrei) != 0) m_nWert -= kSchlussFreiBonus;
    if (Setzen()) {
        if (m_pElement->m_Planung.m_nNachmittagWert != 0 && (flags & CZrZeiten::kNachmittag) == 0) {
            m_nWert += kSchlussNachmittag;
        }
        if ((m_pUnt->m_nFlags & CUnt::kNachmittagDoppel) != 0 && opt.m_nBlockLaenge == 2 &&
            (flags & CZrZeiten::kVormittag) != 0) {
            m_nWert += kSchlussNachmittag;
        }
    }
    m_nWert = Clamp(slotwert::kMinimum, m_nWert, slotwert::kUnmoeglich);
    return m_nWert;
}

void CBewertung::OrtHalbtag()
{
    const char l = m_pUnt->m_OptDaten.m_cDisloz;
    Zelle(m_nS).m_nWert = m_nWert;
    if (!Setzen() && m_nStunde != m_nS && GleicherHalbtag(m_nS, m_nStunde)) return;
    int letzte = m_nS;
    while (letzte < m_nN && (Zr(letzte)->m_nFlags & CZrZeiten::kLetzteHalbtag) == 0) ++letzte;
    std::map<char, int> zaehler;
    char sieger = 0;
    int m = 0;
    for (int s = m_nS; s <= letzte; ++s) {
        const CStpElSlot* eintrag = Eintrag(s);
        if (!HatUnt(eintrag)) continue;
        const int n = ++zaehler[eintrag->m_pUnt->m_OptDaten.m_cDisloz];
        if (n > m) {
            m = n;
            sieger = eintrag->m_pUnt->m_OptDaten.m_cDisloz;
        }
    }
    const auto it = zaehler.find(l);
    const bool daheim = l == sieger || (it != zaehler.end() ? it->second : 0) == m;
    for (int s = letzte; s >= m_nS; --s) {
        CSlotWert& zelle = Zelle(s);
        const CStpElSlot* eintrag = Eintrag(s);
        const bool belegt = HatUnt(eintrag);
        const char marke = belegt ? eintrag->m_pUnt->m_OptDaten.m_cDisloz : 0;
        if (daheim) {
            if ((belegt && marke != sieger) || (!belegt && l == sieger)) zelle.m_nWert -= m_G.m_nOrt;
        } else if (m_nGewichtStufe15 == 5) {
            zelle.m_nWert = slotwert::kUnmoeglich;
        } else {
            zelle.m_nWert += m * m_G.m_nOrt;
            if (belegt && marke == sieger) zelle.m_nWert += m_G.m_nOrt;
        }
    }
    m_nWert = Zelle(m_nS).m_nWert;
}

void CBewertung::OrtRegel()
{
    const char l = m_pUnt->m_OptDaten.m_cDisloz;
    OrtNachbar(l, m_pVorRec, m_pVorUnt->m_OptDaten.m_cDisloz, (m_pZr->m_nMarken & CZrStunde::kPauseVor) != 0, 2);
    OrtNachbar(l, m_pNachRec, m_pNachUnt->m_OptDaten.m_cDisloz, (m_pZr->m_nMarken & CZrStunde::kPauseNach) != 0, 1);
    if (Opt().m_bSetzLaeufe && m_cArt == 'K' && l < 'A') {
        const int perioden = Raster().m_nStundenProTag;
        const int p = m_pZr->m_nPeriode;
        m_nWert += W(15) / 16 * (l >= '1' ? perioden - p : p - 1);
        return;
    }
    if (!Setzen() && GleicherHalbtag(m_nS, m_nStunde) && (m_nS - m_nStunde == 1 || m_nStunde - m_nS == 1) &&
        m_pSUnt->m_OptDaten.m_cDisloz != l) {
        m_nWert += m_G.m_nOrt;
    }
}

void CBewertung::OrtNachbar(char eigen, const CStpElSlot* eintrag, char nachbar, bool pause, int seite)
{
    if (!HatUnt(eintrag)) return;
    const COptimierung& opt = Opt();
    if (eigen == nachbar) {
        m_nWert -= m_G.m_nOrtSchritt;
        if (opt.m_bAussenHalbtag && m_pZrC != nullptr) {
            if ((m_pZrC->m_nFlags & CZrZeiten::kErsteHalbtag) != 0 && seite == 2) m_nWert -= m_G.m_nOrt;
            if ((m_pZrC->m_nFlags & CZrZeiten::kLetzteHalbtag) != 0 && seite == 1) m_nWert -= m_G.m_nOrt;
        }
        if ((m_pElement->m_Planung.m_nBewOptionen & CStpElPlanung::kOrtHalten) != 0 && Setzen()) {
            m_nWert -= kSchlussOrtHalten;
        }
        return;
    }
    m_nWert += m_G.m_nOrtSchritt;
    if (pause) return;
    const bool eigenZiffer = SchlussZiffer(eigen);
    const bool nachbarZiffer = SchlussZiffer(nachbar);
    if (eigen > '9' || (eigen < '0' && !nachbarZiffer)) {
        m_nWert += m_G.m_nOrt;
    } else if (eigenZiffer || (eigen < '0' && nachbarZiffer)) {
        if ((seite == 1 && eigen > nachbar) || (seite == 2 && eigen < nachbar)) m_nWert += m_G.m_nOrt;
    }
}

void CBewertung::StundenwunschRegel()
{
    const COptimierung& opt = Opt();
    const int q = m_nWunsch;
    if (q >= 1 && q <= 3) {
        if (q == 1) AddCost(m_nS, m_G.m_nKollision, kGrundElement);
        m_nWert += (q == 2 ? 2 : 1) * m_G.m_nWunschKosten;
        return;
    }
    if (q < 4 || q > 6) return;
    const bool spurS = m_bAlt ? opt.TestZeichen(44) == 'S' : (!opt.m_strSpur.empty() && opt.m_strSpur[0] == 'S');
    if (spurS && !Setzen()) return;
    int bonus = q == 6 ? m_G.m_nStarkBonus : (q == 5 ? 2 * m_G.m_nBonus : m_G.m_nBonus);
    const CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
    const CZeitbereich* eigen = m_pUnt->m_pZeitbereich;
    if (!spurS && eigen != nullptr && !schuljahr.m_apZeitbereiche.empty()) {
        const int t = schuljahr.m_apZeitbereiche.front()->m_nSchultage;
        if (eigen->m_nSchultage < t) {
            std::vector<const CZeitbereich*> bereiche;
            int b = 0;
            CUntAnStunde lessons;
            m_pElement->GetUntAnStunde(lessons, m_nS);
            for (const CUnt* unt : lessons.m_apUnt) {
                if (unt == nullptr || unt->m_pZeitbereich == nullptr) continue;
                if ((unt->m_nZustand2 & CUnt::kZ2Inaktiv) != 0 || (unt->m_nFlags2 & CUnt::kGeloescht) != 0) continue;
                if (std::find(bereiche.begin(), bereiche.end(), unt->m_pZeitbereich) != bereiche.end()) continue;
                bereiche.push_back(unt->m_pZeitbereich);
                b += unt->m_pZeitbereich->m_nSchultage;
            }
            if (m_nS != m_nStunde) {
                b += eigen->m_nSchultage;
                if (HatUnt(m_pRec) && m_pSUnt->m_pZeitbereich != nullptr) b -= m_pSUnt->m_pZeitbereich->m_nSchultage;
            }
            if (b < t && t > 0) bonus = (bonus * b + t / 2) / t;
        }
    }
    m_nWert -= bonus;
}

void CBewertung::MittagRegel()
{
    const std::uint32_t r = m_pRec->m_nZustand;
    if (m_nWunsch < 4) {
        if (m_cArt == 'K') {
            const int wert = static_cast<std::int16_t>(m_pZr->m_nWert3);
            if (wert != 0 && m_nH != 0 && m_nH != m_nD) m_nWert += wert;
        }
        if ((r & elstunde::kMittagPause) != 0) {
            m_nWert += m_G.m_nMittag;
            return;
        }
    }
    if ((r & elstunde::kNachMittag) != 0) {
        const bool andererHalbtag = GleicherTag(m_nS, m_nStunde) && !GleicherHalbtag(m_nS, m_nStunde);
        if (!andererHalbtag && m_nBh != 1) m_nWert -= m_G.m_nMittagBonus;
    }
}

void CBewertung::TageszahlRegel()
{
    const int max = m_pKlaLe != nullptr ? m_pKlaLe->m_nStdProTagMax : CKlaLe::kKeineGrenze;
    const int min = m_pKlaLe != nullptr ? m_pKlaLe->m_nStdProTagMin : 0;
    const int e = m_nBd - max;
    if (e >= 1) {
        m_nWert += e * m_G.m_nTageszahl;
        return;
    }
    if (min == 0 || m_nD == 0 || m_nCodeKomb == 2 || m_nCodeKomb == 3) return;
    if (m_nS != m_nStunde && HatUnt(m_pRec)) return;
    int d = m_nAd;
    if (!(m_cArt == 'K' && !Setzen())) d -= 1;
    if (d < min) m_nWert -= (min - d) * m_G.m_nTageszahlSkaliert;
}

// A thinly filled class (at least one period for every weekday, at most
// four on average) keeps its weekdays: in the swaps, while one of its days
// holds at most one hour, moving the only hour of a day to another day costs
// and moving an hour into a day without hours gains, more than the
// single-hour rule and the pair bonus win by emptying a day. Classes of a
// full week and days the class wants free (a day wish or a free-day request)
// are left to their own rules.
void CBewertung::LeerTagRegel()
{
    if (Setzen() || Opt().m_bSetzLaeufe || m_pKlaLe == nullptr || m_nStunde <= 0 || m_pZrC == nullptr) return;
    const int tage = Raster().GetTage();
    const int wochenStunden = m_pElement->m_nWochenStunden;
    if (wochenStunden < tage || wochenStunden > kSchlussLeerTagStunden * tage) return;
    if (TagesCode(m_pKlaLe->m_TagesWerte.m_Frei[0], CTagesWerte::kFreieTage) != 0 || m_nCodeKomb != 0) return;
    const auto stunden = [this](int tag) {
        return tag >= 1 && tag < static_cast<int>(m_aTagStunden.size()) ? m_aTagStunden[static_cast<std::size_t>(tag)] : 0;
    };
    if (m_nDuenneTage < 0) {
        m_aTagStunden.assign(static_cast<std::size_t>(tage) + 1, 0);
        for (int s = 1; s <= m_nN; ++s) {
            const int tag = Zr(s)->m_nTag;
            if (tag >= 1 && tag <= tage && HatUnt(Eintrag(s))) ++m_aTagStunden[static_cast<std::size_t>(tag)];
        }
        m_nDuenneTage = static_cast<int>(std::count_if(m_aTagStunden.begin() + 1, m_aTagStunden.end(), [](int n) { return n <= 1; }));
    }
    const int tag = m_pZr->m_nTag;
    if (m_nDuenneTage == 0 || m_nS == m_nStunde || m_pZrC->m_nTag == tag) return;
    // Swapping with an hour of the examined day moves that hour to the own
    // day: the own day then keeps an hour, the examined day keeps its count.
    if (HatUnt(m_pRec)) return;
    const int kosten = kSchlussLeerTag * kSchlussEinzelKlasse;
    if (stunden(m_pZrC->m_nTag) == 1) m_nWert += kosten;
    if (stunden(tag) == 0) m_nWert -= kosten;
}

void CBewertung::EinzelstundeRegel()
{
    const COptimierung& opt = Opt();
    const int v = m_G.m_nEinzel;
    if (opt.m_bSetzLaeufe) {
        if (m_cArt == 'K') {
            if (m_nD == 0) m_nWert -= kSchlussEinzelKlasse;
            if (m_nH == 0) m_nWert -= kSchlussEinzelKlasse;
        }
        return;
    }
    if (Zustand().m_cModus == 'D' && m_nStunde > 0 &&
        (Zelle(m_nStunde).m_nFlags & (CSlotWert::kErsteStunde | CSlotWert::kZweiteStunde)) != 0) {
        return;
    }
    const int k = m_nCodeKomb;
    const int q = m_nWunsch;
    const bool lehrer = m_cArt == 'L';
    if (m_nAh < 2) {
        if (k >= 4 || q >= 4) return;
        if (lehrer && (k == 2 || k == 3)) {
            m_nWert += m_G.m_nEinzelWunsch;
            return;
        }
        if (k >= 1 && k <= 3 && q >= 1 && q <= 3) m_nWert += v;
        if (!(lehrer && Opt().NurFreieTage() && W(22) * 3 / 4 == 0)) m_nWert += v;
        return;
    }
    if (m_nAh == 2 && W(22) * 3 / 4 == 0 && m_nBh == 2) m_nWert -= 2 * v;
}

void CBewertung::EinzelstundeRegelAlt()
{
    const COptimierung& opt = Opt();
    const int v = m_G.m_nEinzel;
    if (opt.m_bSetzLaeufe) {
        if (m_cArt == 'K' || m_cArt == 'T') {
            if (m_nD == 0) m_nWert -= kSchlussEinzelKlasse;
            if (m_nH == 0) m_nWert -= kSchlussEinzelKlasse;
        }
        return;
    }
    if (Zustand().m_cModus == 'D' && m_nStunde > 0 &&
        (Zelle(m_nStunde).m_nFlags & (CSlotWert::kErsteStunde | CSlotWert::kZweiteStunde)) != 0) {
        return;
    }
    const int a = m_nCodeKomb;
    const bool weich = a == 2 || a == 3;
    const bool ungewuenscht = a <= 1 && m_nWunsch < 4;
    if (W(22) * 3 / 4 != 0) {
        if (m_nAh > 1) return;
        if (weich) {
            m_nWert += m_G.m_nEinzelWunsch;
        } else if (ungewuenscht && !(m_cArt == 'L' && Opt().NurFreieTage())) {
            m_nWert += v;
        }
        return;
    }
    if (m_nAh < 2 && (weich || ungewuenscht)) {
        m_nWert += v;
    } else if (m_nAh >= 2 && m_nBh == 2) {
        m_nWert -= 2 * v;
    }
}

int CBewertung::HalbSeiteFrei(int seite) const
{
    if (!HatUnt(m_pRec)) return m_nWunsch != 1 ? 1 : 0;
    if ((m_pRec->m_nZustand & elstunde::kMehrere) != 0) return 0;
    const CUnt* dort = m_pRec->m_pUnt;
    if ((dort->m_nFlags & CUnt::kHalbeStunde) == 0) return 0;
    const CUntStd* std = dort->GetStd(m_nS);
    if (std == nullptr) return 0;
    // A lesson there holding only the second half leaves the first free,
    // and the other way round.
    if (seite == 1) return (std->m_nFlags & CUntStd::kZweiteHaelfte) != 0 ? 1 : 0;
    return (std->m_nFlags & CUntStd::kErsteHaelfte) != 0 ? 1 : 0;
}

void CBewertung::HalbstundenRegel()
{
    const int x = m_nSperrKosten;
    const bool f1 = HalbSeiteFrei(1) != 0;
    const bool f2 = HalbSeiteFrei(2) != 0;
    const auto s = static_cast<std::size_t>(m_nS);
    CSlotWert& r1 = m_aHalb[0][s];
    CSlotWert& r2 = m_aHalb[1][s];
    CSlotWert& r3 = m_aHalb[2][s];
    if (!f1 && !f2) {
        m_nWert = x;
        return;
    }
    if (f1 && !f2) r2.m_nWert = r3.m_nWert = x;
    if (f2 && !f1) r1.m_nWert = r3.m_nWert = x;
    const std::uint8_t flags = m_pZr->m_nFlags;
    const bool ersteHalb = (flags & CZrZeiten::kErsteHalbtag) != 0;
    const bool letzteHalb = (flags & CZrZeiten::kLetzteHalbtag) != 0;
    if (m_cArt == 'K' && (ersteHalb || letzteHalb)) m_nWert -= 10;
    int e = 30;
    int k = 0;
    bool rand = false;
    if (m_cArt == 'K') {
        const CStpElPlanung& plan = m_pElement->m_Planung;
        e = 120;
        k = plan.m_nHalbeUnt >= 4 && plan.m_nHalbeUnt > 2 * plan.m_nHalbeGesetzt ? -3 : 50;
        rand = true;
    } else if (m_cArt == 'L') {
        k = 5;
        rand = true;
    }
    // A blocked half keeps the blocked cost.
    const auto minus = [x](CSlotWert& zeile, int wert) {
        if (zeile.m_nWert < x) zeile.m_nWert -= wert;
    };
    if (rand) {
        if (GanzerTag()) {
            if ((flags & CZrZeiten::kErsteTag) != 0) {
                minus(r1, k);
            } else if (ersteHalb) {
                r1.m_nWert = x;
            }
            if ((flags & CZrZeiten::kLetzteTag) != 0) {
                minus(r2, k);
            } else if (letzteHalb) {
                r2.m_nWert = x;
            }
        } else {
            if (ersteHalb) minus(r1, k);
            if (letzteHalb) minus(r2, k);
        }
    }
    if (HatUnt(m_pRec)) {
        minus(r1, k + e);
        minus(r2, k + e);
        return;
    }
    if (ersteHalb || letzteHalb) return;
    const int g = m_cArt == 'K' ? W(35) : (m_cArt == 'L' ? W(23) : 0);
    if (HatUnt(Eintrag(m_nS - 1))) r1.m_nWert = std::min(r1.m_nWert + g, slotwert::kUnmoeglich);
    if (HatUnt(Eintrag(m_nS + 1))) r2.m_nWert = std::min(r2.m_nWert + g, slotwert::kUnmoeglich);
}

void CBewertung::HalbstundenPruefung()
{
    HalbstundenRegel();
    // The whole slot stays open only when the element's record is free and
    // its request allows it.
    if (HatUnt(m_pRec) || m_nWunsch == 1) m_aHalb[2][static_cast<std::size_t>(m_nS)].m_nWert = m_nSperrKosten;
}
