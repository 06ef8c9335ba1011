// The room pass: for every slot and every room row of the lesson the
// cheapest usable room among the row's room and its alternatives is
// reserved, and the row's cost is added to the slot's score.

#include <algorithm>
#include <array>

#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untraumzeile.h"
#include "model/zeitraster.h"
#include "optimiser/elstunde.h"
#include "optimiser/optimierung.h"
#include "optimiser/raumbewertung.h"
#include "optimiser/slotbewertung.h"
#include "optimiser/slotbewertung_helfer.h"
#include "optimiser/totaldiaghaken.h"

namespace {

constexpr int kRaumVersuche = 40;
constexpr int kRaumTauschZuschlag = 1000;
constexpr int kRaumSetzenGrenze = 2000;

// The candidate fields: whole slot, row 1, row 2, row 3.
constexpr std::size_t kRaumGanz = 0;
constexpr std::uint8_t kRaumFlagGanz = 0x01;
constexpr std::uint8_t kRaumFlagTausch = 0x02;
constexpr std::uint8_t kRaumFlagZeile3 = 0x04;
constexpr std::uint8_t kRaumFlagZeile1 = 0x08;
constexpr std::uint8_t kRaumFlagZeile2 = 0x10;
// The best flag of half-hour rows 1, 2 and 3.
constexpr std::array<std::uint8_t, 4> kRaumFlagHalbZeile{0, kRaumFlagZeile1, kRaumFlagZeile2, kRaumFlagZeile3};

CRaum* RaumAlternative(const CRaum* raum)
{
    return raum != nullptr ? static_cast<CRaum*>(raum->m_pRaum) : nullptr;
}

// The rooms the lesson needs at once: one per room row; a row's order
// among them is its position.
int RaumAnzahlZugleich(const CUnt& unt) { return static_cast<int>(unt.m_aRaumZeilen.size()); }
int RaumReihenfolge(const CUnt& unt, const CUntRaumZeile& zeile)
{
    return static_cast<int>(&zeile - unt.m_aRaumZeilen.data());
}

int RaumG(const CRaum* raum) { return raum != nullptr ? raum->m_Planung.m_nRaumGewicht : 0; }

}  // namespace

void RaumReservierungenLoeschen()
{
    const CElListe* raeume = TheDaten().GetListe('R');
    if (raeume == nullptr) return;
    for (const auto& element : raeume->Elemente()) {
        if (element == nullptr || element->m_cArt != 'R') continue;
        auto& raum = static_cast<CRaum&>(*element);
        if ((raum.m_Planung.m_nOptFlags & CStpElPlanung::kRaumReserviert) == 0) continue;
        for (CStpElSlot& slot : raum.m_aSlots) slot.m_nZustand &= ~elstunde::kGrenze;
        raum.m_Planung.m_nOptFlags &= static_cast<std::uint8_t>(~CStpElPlanung::kRaumReserviert);
    }
}

void RaumReservieren(CRaum& raum, int stunde)
{
    if (CStpElSlot* slot = raum.m_aSlots.GetSlot(stunde)) slot->m_nZustand |= elstunde::kGrenze;
    raum.m_Planung.m_nOptFlags |= CStpElPlanung::kRaumReserviert;
}

bool UntKlassenGedeckt(const CUnt& andere, const CUnt& unt)
{
    if (andere.m_apKla.empty()) return false;
    return std::all_of(andere.m_apKla.begin(), andere.m_apKla.end(), [&unt](const CKla* kla) {
        return std::find(unt.m_apKla.begin(), unt.m_apKla.end(), kla) != unt.m_apKla.end();
    });
}

bool CBewertung::Reserviert(const CStpElSlot& slot) const
{
    if ((slot.m_nZustand & elstunde::kGrenze) != 0) return true;
    return m_bArbeiter && std::any_of(m_aReserviert.begin(), m_aReserviert.end(),
                                      [&slot](const CReservierung& r) { return r.m_pSlot == &slot; });
}

void CBewertung::NebenArbeitern()
{
    m_bArbeiter = true;
    m_aReserviert.clear();
}

void CBewertung::NebenEnde()
{
    m_bArbeiter = false;
    for (const CReservierung& r : m_aReserviert) RaumReservieren(*r.m_pRaum, r.m_nStunde);
    m_aReserviert.clear();
}

void CBewertung::Reservieren(CRaum& raum, int stunde)
{
    if (!m_bArbeiter) {
        RaumReservieren(raum, stunde);
    } else if (const CStpElSlot* slot = raum.m_aSlots.GetSlot(stunde)) {
        m_aReserviert.push_back(CReservierung{slot, &raum, stunde});
    }
}

void CBewertung::RaumDurchlauf(CUnt& unt)
{
    ++m_nAufrufe;
    if (Opt().TestZeichen(40) == 'B') {
        TheRaumBewertung().Rate(unt);
        return;
    }
    RaumElementDurchlauf(unt);
}

void CBewertung::RaumElementDurchlauf(CUnt& unt)
{
    if (unt.m_aRaumZeilen.empty()) return;
    m_nSumme = 0;
    const COptimierung& opt = Opt();
    // The lesson's own rooms at the current slot count as free: a room
    // record holding the lesson itself is usable (RaumKandidatVoll).
    m_nRaumGrenze = (!Setzen() || opt.m_bStreng || opt.m_bEntfernen) ? slotwert::kUnmoeglich : kRaumSetzenGrenze;
    // A worker keeps its reservations to itself.
    if (!m_bGruppenLauf) {
        if (m_bArbeiter) {
            m_aReserviert.clear();
        } else {
            RaumReservierungenLoeschen();
        }
    }
    RaumStunden();
}

void CBewertung::RaumStunden()
{
    CUnt& unt = *m_pUnt;
    for (int s = 1; s <= m_nN; ++s) {
        m_nS = s;
        m_pZr = Zr(s);
        CSlotWert& zelle = Zelle(s);
        m_nWert = zelle.m_nWert;
        if (m_nWert > slotwert::kGesperrt) {
            zelle.m_nWert = slotwert::kUnmoeglich;
            m_nSumme += slotwert::kUnmoeglich;
            continue;
        }
        // The pass sum takes the slot's cell after every row (RaumWahl).
        for (CUntRaumZeile& zeile : unt.m_aRaumZeilen) {
            if (zeile.m_pRaum == nullptr) zeile.m_pRaum = zeile.m_pWunschRaum;
            m_pZeile = &zeile;
            m_Beste.Leeren();
            m_nDistanz = 0;
            m_nDistanzZaehler = 4 * (W(0) / 2);
            m_pErsterRaum = m_pKandidat = zeile.m_pRaum;
            RaumZeileInit();
            RaumSuche();
            RaumWahl();
        }
    }
}

void CBewertung::RaumZeileInit()
{
    const CUnt& unt = *m_pUnt;
    int a = RaumAnzahlZugleich(unt) - RaumReihenfolge(unt, *m_pZeile);
    if (Setzen() && a > 1 && unt.m_nOffen == unt.m_nStunden) a = 1;
    const int g = RaumG(m_pErsterRaum);
    m_nZeilenKosten = std::min(a * g, m_nRaumGrenze);
    m_nEinheit = std::min({g * W(3) / 32, W(3), g / 2});
}

void CBewertung::RaumSuche()
{
    const int versuche = (m_pUnt->m_nFlags & CUnt::kKeinAusweichraum) != 0 ? 1 : kRaumVersuche;
    m_bTauschKette = Opt().m_nSchlechtModus == 1 && m_nS != m_nStunde;
    CRaum* ersteAlternative = nullptr;
    for (int versuch = 0; versuch < versuche && m_pKandidat != nullptr; ++versuch) {
        m_pKandRec = m_pKandidat->m_aSlots.GetSlot(m_nS);
        m_Kand.Leeren();
        if (m_pKandRec != nullptr) RaumKandidat();
        CRaum* naechster = RaumAlternative(m_pKandidat);
        if (naechster == nullptr || naechster == m_pErsterRaum || naechster == ersteAlternative) break;
        if (ersteAlternative == nullptr) ersteAlternative = naechster;
        m_pKandidat = naechster;
        m_nDistanz = m_nDistanzZaehler / 4;
        ++m_nDistanzZaehler;
        if (m_nDistanz >= m_nZeilenKosten) break;
    }
}

void CBewertung::RaumKandidat()
{
    if ((m_pKandRec->m_nZustand & elstunde::kMehrere) != 0) return;
    m_nKapazitaet = 0;
    const int m = m_pZeile->m_nSchueler;
    const int sitze = m_pKandidat->m_nKapazitaet;
    if (m != 0 && sitze != 0 && Opt().RaumKapazitaet()) {
        const int v = m_pKandidat->m_nGewicht * W(19) / 4;
        const int e = (sitze - m) * 20 / m;
        if (e > 2) {
            m_nKapazitaet = std::min((e - 2) * v / 6, m_nZeilenKosten * 3 / 4);
        } else if (e < 0) {
            m_nKapazitaet = -2 * e * v;
        }
    }
    if ((m_pUnt->m_nFlags & CUnt::kHalbeStunde) != 0) {
        RaumHalbKandidat();
        for (std::size_t i = 1; i < 4; ++i) {
            if (m_Kand.m_aKosten[i] < m_Beste.m_aKosten[i]) {
                m_Beste.m_aKosten[i] = m_Kand.m_aKosten[i];
                m_Beste.m_apRaum[i] = m_Kand.m_apRaum[i];
                m_Beste.m_nFlags |= static_cast<std::uint8_t>(m_Kand.m_nFlags & kRaumFlagHalbZeile[i]);
            }
        }
    } else {
        if ((m_pKandRec->m_nZustand & (elstunde::kFixiert | elstunde::kGeschlossen)) != 0) return;
        RaumKandidatVoll();
    }
    if (m_Kand.m_aKosten[kRaumGanz] < m_Beste.m_aKosten[kRaumGanz]) {
        m_Beste.m_aKosten[kRaumGanz] = m_Kand.m_aKosten[kRaumGanz];
        m_Beste.m_apRaum[kRaumGanz] = m_Kand.m_apRaum[kRaumGanz];
        m_Beste.m_nFlags = m_Kand.m_nFlags;
    }
}

void CBewertung::RaumKandidatVoll()
{
    const int a = std::min(m_nKapazitaet + m_nDistanz, m_nZeilenKosten);
    if (a >= m_Beste.m_aKosten[kRaumGanz]) return;
    if (m_bTauschKette && m_Kand.m_pTauschRaum == nullptr && m_pKandidat->m_nGewicht >= 4) {
        m_Kand.m_pTauschRaum = m_pKandidat;
        m_bTauschKette = false;
    }
    if ((m_pKandRec->m_nZustand & elstunde::kMehrere) != 0 || Reserviert(*m_pKandRec)) return;
    const CUnt* dort = m_pKandRec->m_pUnt;
    const bool frei = dort == nullptr || dort == m_pUnt;
    if (frei || (!Setzen() && UntKlassenGedeckt(*dort, *m_pUnt))) {
        m_Kand.m_aKosten[kRaumGanz] = std::min(a, m_nRaumGrenze);
        m_Kand.m_nFlags |= kRaumFlagGanz;
        m_Kand.m_apRaum[kRaumGanz] = m_pKandidat;
    } else if (m_Kand.m_pTauschRaum == m_pKandidat) {
        m_Kand.m_aKosten[kRaumGanz] = std::min(a + kRaumTauschZuschlag, m_nRaumGrenze);
        m_Kand.m_nFlags |= kRaumFlagTausch;
        m_Kand.m_apRaum[kRaumGanz] = m_pKandidat;
    }
}

void CBewertung::RaumHalbKandidat()
{
    int a = std::min(m_nKapazitaet + m_nDistanz, m_nZeilenKosten);
    if (a >= m_Kand.m_aKosten[kRaumGanz]) return;
    if (Reserviert(*m_pKandRec)) return;
    a = std::min(a, m_nRaumGrenze);
    // The half-side test looks at this room at the slot.
    CStpEl* element = m_pElement;
    CStpElSlot* rec = m_pRec;
    const int wunsch = m_nWunsch;
    m_pElement = m_pKandidat;
    m_pRec = m_pKandRec;
    m_nWunsch = m_pKandidat->m_Zeitwunsch.Get(m_nS);
    const bool erste = HalbSeiteFrei(1) != 0;
    const bool zweite = HalbSeiteFrei(2) != 0;
    m_pElement = element;
    m_pRec = rec;
    m_nWunsch = wunsch;
    const auto nimm = [&](std::size_t i, std::uint8_t flag) {
        m_Kand.m_apRaum[i] = m_pKandidat;
        m_Kand.m_aKosten[i] = a;
        m_Kand.m_nFlags |= flag;
    };
    if (erste && zweite) {
        nimm(kRaumGanz, kRaumFlagGanz);
        nimm(1, kRaumFlagZeile1);
        nimm(2, kRaumFlagZeile2);
        nimm(3, kRaumFlagZeile3);
    } else if (erste) {
        nimm(1, kRaumFlagZeile1);
    } else if (zweite) {
        nimm(2, kRaumFlagZeile2);
    }
}

void CBewertung::RaumWahl()
{
    CSlotWert& zelle = Zelle(m_nS);
    const auto ende = [&]() {
        if (ITotalDiagHaken* haken = Aufzeichnung()) haken->RecordPenalty(56, zelle.m_nWert, m_nS, 0);
        m_nSumme += zelle.m_nWert;
    };
    if (m_nWert > slotwert::kGesperrt) {
        zelle.m_nWert = slotwert::kUnmoeglich;
        ende();
        return;
    }
    Melden(0, m_nWert, 1);
    CRaum* raum = m_Beste.m_apRaum[kRaumGanz];
    if ((m_pUnt->m_nFlags & CUnt::kHalbeStunde) != 0 && raum == nullptr) {
        for (std::size_t i = 1; i < 4; ++i) {
            int kosten = m_nZeilenKosten;
            if (CRaum* halb = m_Beste.m_apRaum[i]) {
                if (CStpElSlot* slot = halb->m_aSlots.GetSlot(m_nS)) slot->m_nZustand |= elstunde::kGrenze;
                kosten = m_Beste.m_aKosten[i];
            }
            CSlotWert& h = m_aHalb[i - 1][static_cast<std::size_t>(m_nS)];
            h.m_nWert = std::min(h.m_nWert + kosten, slotwert::kUnmoeglich);
        }
        ende();
        return;
    }
    int kosten = m_nZeilenKosten;
    const int beste = m_Beste.m_aKosten[kRaumGanz];
    if (raum != nullptr && beste <= slotwert::kGesperrt) {
        Reservieren(*raum, m_nS);
        CStpElSlot* slot = raum->m_aSlots.GetSlot(m_nS);
        if ((m_Beste.m_nFlags & kRaumFlagGanz) != 0) {
            kosten = beste;
        } else if ((m_Beste.m_nFlags & kRaumFlagTausch) != 0 && Opt().m_nSchlechtModus == 1 &&
                   slot->m_pUnt != nullptr) {
            kosten = RaumTeilungsKosten(*raum, m_nS, beste, m_nZeilenKosten);
        }
    } else {
        raum = nullptr;
    }
    AddCost(m_nS, kosten, kGrundRaum);
    if (m_nWert <= slotwert::kGesperrt && raum != nullptr) RaumWunsch(*raum);
    zelle.m_nWert = m_nWert > slotwert::kGesperrt ? slotwert::kUnmoeglich : m_nWert;
    ende();
}

int CBewertung::RaumTeilungsKosten(CRaum& raum, int stunde, int kosten, int zeilenKosten)
{
    CStpElSlot* slot = raum.m_aSlots.GetSlot(stunde);
    if (slot == nullptr || slot->m_pUnt == nullptr) return kosten;
    CStpEl* element = m_pElement;
    CStpElSlot* rec = m_pRec;
    const int s = m_nS;
    const int vorher = m_nWert;
    m_pElement = &raum;
    m_pRec = slot;
    m_nS = stunde;
    const int ergebnis = PartnerPruefung(*slot->m_pUnt);
    const int zusatz = m_nWert - vorher;
    m_nWert = vorher;
    m_pElement = element;
    m_pRec = rec;
    m_nS = s;
    return ergebnis == 2 ? zeilenKosten : (ergebnis == 1 ? kosten + zusatz : kosten);
}

void CBewertung::RaumWunsch(CRaum& raum)
{
    const int c = raum.m_Zeitwunsch.Get(m_nS);
    if (c == 1 || c == 2) {
        m_nWert += 2 * m_nEinheit;
    } else if (c == 3) {
        m_nWert += m_nEinheit;
    } else if (c >= 4 && c <= 6) {
        const CStpElSlot* slot = raum.m_aSlots.GetSlot(m_nS);
        if (slot == nullptr || slot->m_pUnt == nullptr) m_nWert -= (c - 3) * m_nEinheit;
    }
}
