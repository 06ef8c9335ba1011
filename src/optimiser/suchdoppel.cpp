// The double extension of the swap-partner search: when whole double
// periods are moved (move mode 'D'), every exchange found for the first
// hours is completed by the moves of the second hours, or dropped.
//
// Design of the double gain: DoubleGain(x, y, straight) rates the moves of
// the second hours only; the gain of the first hours (the candidate's gain
// from the swap or ring search) is added by its callers.
//  - straight: each double keeps its order, x + 1 goes to y + 1 and y + 1 to
//    x + 1: e = MoveGain(x + 1, y + 1), f = MoveGain(y + 1, x + 1);
//  - crossed: each double lands in the other's slots in the reverse order,
//    x + 1 goes to y and y + 1 to x: e = MoveGain(x + 1, y),
//    f = MoveGain(y + 1, x).
// Each rating starts from the candidate's room-change state before it, so
// the variant that is not taken leaves no room change behind.

#include <algorithm>
#include <array>

#include "model/kla.h"
#include "model/zeitraster.h"
#include "optimiser/elstunde.h"
#include "optimiser/optimierung.h"
#include "optimiser/spaltenbewertung.h"
#include "optimiser/suchmatrix.h"

namespace {

// The weight of a gap, W(17, 2).
int SucheLueckenGewicht()
{
    return TheOptimierung().m_Gewichte.Ziel(17, 1);
}

// One step of the gap walk over a half-day. State 1: before a lesson, 2:
// inside, 3: after a free slot that followed a lesson. An occupied slot in
// state 3 counts a gap and returns to state 1.
void SucheLueckeSchritt(int& zustand, bool besetzt, int& luecken)
{
    if (besetzt) {
        if (zustand == 3) {
            ++luecken;
            zustand = 1;
        } else {
            zustand = 2;
        }
    } else if (zustand == 2) {
        zustand = 3;
    }
}

}  // namespace

void CSuchMatrix::DoppelErweiterung(const CBewMatrix& m)
{
    if (m_cZugModus != 'D') return;
    constexpr auto kDoppelFlags = static_cast<std::uint8_t>(CSuchKandidat::kRaumWechsel | CSuchKandidat::kDoppelGerade |
                                                            CSuchKandidat::kDoppelGekreuzt);
    std::size_t k = 0;
    while (k < kPlaetze && m_aListe[k].Belegt() && !m_aListe[k].HatDoppel()) {
        m_Kand = m_aListe[k];
        const int a = m_Kand.Stunde(CSuchKandidat::kStart);
        const int b = m_Kand.Stunde(CSuchKandidat::kPartner);
        const int j = m_Kand.Stunde(CSuchKandidat::kDritter);
        if (b == 0) break;
        m_Kand.m_nFlags &= static_cast<std::uint8_t>(~kDoppelFlags);
        const CSuchKandidat basis = m_Kand;
        bool erweitert = DoubleGain(m, a, b, true) >= kDoppelUntergrenze;
        m_Kand = basis;
        if (erweitert && j != 0) {
            if ((m.At(b, b).m_nFlags & kDoppelErste) != 0 || (m_nVorschlag & 0x04) != 0) {
                erweitert = RingDoppel(m);
                if (!erweitert) {
                    // The third double one slot earlier.
                    m_Kand = basis;
                    m_Kand.m_aStunden[CSuchKandidat::kDritter] = static_cast<std::int16_t>(j - 1);
                    erweitert = RingDoppel(m);
                }
            } else {
                erweitert = DreierDoppel(m);
            }
        } else if (erweitert) {
            erweitert = Ausrichtung(m);
        }
        if (erweitert) {
            m_aListe[k] = m_Kand;
            ++k;
        } else {
            Entfernen(k);
        }
    }
}

int CSuchMatrix::DoubleGain(const CBewMatrix& m, int x, int y, bool gerade)
{
    const int n = m.Stunden();
    const int x2 = x + 1;
    const int y2 = y + 1;
    for (std::size_t i = CSuchKandidat::kStart; i <= CSuchKandidat::kDritter; ++i) {
        if (m_Kand.Stunde(i) == x2 || m_Kand.Stunde(i) == y2) return kUnmoeglichGewinn;
    }
    if (x < 1 || y < 1 || x2 > n || y2 > n) return kUnmoeglichGewinn;
    if (x == y || x == y2 || x2 == y) return kUnmoeglichGewinn;
    if (!gerade && (m.At(y, y).m_nFlags & kDoppelErste) != 0) return kUnmoeglichGewinn;
    if (((m.At(x, x).m_nFlags | m.At(y, y).m_nFlags) & kFestPaar) != 0) return kUnmoeglichGewinn;
    const int e = gerade ? MoveGain(m, x2, y2) : MoveGain(m, x2, y);
    const int f = gerade ? MoveGain(m, y2, x2) : MoveGain(m, y2, x);
    if (e < kDoppelUntergrenze || f < kDoppelUntergrenze || e + f < kDoppelUntergrenze) return kUnmoeglichGewinn;
    if (m_cOhneLuecken == 'G') return e + f;
    const std::array<CSuchZug, 4> zuege = gerade
                                              ? std::array<CSuchZug, 4>{{{x, y}, {x2, y2}, {y, x}, {y2, x2}}}
                                              : std::array<CSuchZug, 4>{{{x, y2}, {x2, y}, {y, x2}, {y2, x}}};
    return e + f + LueckenAenderung(m, x, zuege);
}

int CSuchMatrix::BessereVariante(const CBewMatrix& m, int x, int y, bool& gekreuzt)
{
    const CSuchKandidat basis = m_Kand;
    const auto variante = [&](bool gerade) {
        const int w = DoubleGain(m, x, y, gerade);
        if (w < kDoppelUntergrenze) return kUnmoeglichGewinn;
        const int summe = w + basis.m_nGewinn;
        return summe < kDoppelUntergrenze ? kUnmoeglichGewinn : summe;
    };
    const int wGekreuzt = variante(false);
    const CSuchKandidat nachGekreuzt = m_Kand;
    m_Kand = basis;
    const int wGerade = variante(true);
    gekreuzt = wGekreuzt > wGerade;
    if (gekreuzt) m_Kand = nachGekreuzt;
    const int besser = std::max(wGekreuzt, wGerade);
    return besser < m_nMinGewinn ? kUnmoeglichGewinn : besser;
}

bool CSuchMatrix::Ausrichtung(const CBewMatrix& m)
{
    const int a = m_Kand.Stunde(CSuchKandidat::kStart);
    const int b = m_Kand.Stunde(CSuchKandidat::kPartner);
    bool gekreuzt = false;
    const int besser = BessereVariante(m, a, b, gekreuzt);
    if (besser < kDoppelUntergrenze) return false;
    if (gekreuzt) {
        m_Kand.m_aStunden[CSuchKandidat::kDritter] = static_cast<std::int16_t>(a + 1);
        m_Kand.m_aStunden[CSuchKandidat::kVierter] = static_cast<std::int16_t>(b + 1);
        m_Kand.m_nFlags |= CSuchKandidat::kDoppelGekreuzt;
    } else {
        m_Kand.m_aStunden[CSuchKandidat::kVierter] = static_cast<std::int16_t>(a + 1);
        m_Kand.m_aStunden[CSuchKandidat::kFuenfter] = static_cast<std::int16_t>(b + 1);
        m_Kand.m_nFlags |= CSuchKandidat::kDoppelGerade;
    }
    m_Kand.m_nGewinn = besser;
    return true;
}

bool CSuchMatrix::RingDoppel(const CBewMatrix& m)
{
    const int a = m_Kand.Stunde(CSuchKandidat::kStart);
    const int b = m_Kand.Stunde(CSuchKandidat::kPartner);
    const int j = m_Kand.Stunde(CSuchKandidat::kDritter);
    // The third double must not leave its half-day.
    const CZrStunde* zr = TheZeitraster().GetStunde(j);
    if (zr == nullptr || zr->m_nNachher == 0) return false;
    const CSuchKandidat basis = m_Kand;
    const bool passt = DoubleGain(m, j, b, true) >= kDoppelUntergrenze;
    m_Kand = basis;
    if (!passt) return false;
    // The ring's third move, j to a, crossed or straight.
    bool gekreuzt = false;
    const int besser = BessereVariante(m, j, a, gekreuzt);
    if (besser < kDoppelUntergrenze) return false;
    if (gekreuzt) {
        m_Kand.m_nFlags |= CSuchKandidat::kDoppelGekreuzt;
    } else {
        m_Kand.m_nFlags |= CSuchKandidat::kDoppelGerade;
    }
    m_Kand.m_aStunden[CSuchKandidat::kVierter] = static_cast<std::int16_t>(a + 1);
    m_Kand.m_aStunden[CSuchKandidat::kFuenfter] = static_cast<std::int16_t>(b + 1);
    m_Kand.m_aStunden[CSuchKandidat::kSechster] = static_cast<std::int16_t>(j + 1);
    m_Kand.m_nGewinn = besser;
    return true;
}

// The partner is no double: the start's double a, a + 1 goes to b, b + 1;
// the lesson of b goes to the ring's third slot j, whose lesson goes to a;
// the lesson of b + 1 goes to a slot i, whose lesson goes to a + 1. The
// first move's gain is that of the start's double onto the partner's slots
// (the start value against M[a][b], and the second hour's move); every
// further move is rated once. Each slot i found is a candidate: the best
// stays the current candidate, the others are inserted into the list.
bool CSuchMatrix::DreierDoppel(const CBewMatrix& m)
{
    const int n = m.Stunden();
    const int a = m_Kand.Stunde(CSuchKandidat::kStart);
    const int b = m_Kand.Stunde(CSuchKandidat::kPartner);
    const int j = m_Kand.Stunde(CSuchKandidat::kDritter);
    const int a2 = a + 1;
    const int b2 = b + 1;
    if (a2 > n || b2 > n) return false;
    const int zweite = MoveGain(m, a2, b2);
    const int zuJ = MoveGain(m, b, j);
    const int zuA = MoveGain(m, j, a);
    if (zweite < kDoppelUntergrenze || zuJ < kDoppelUntergrenze || zuA < kDoppelUntergrenze) return false;
    const int w = m_nStartWert - m.Wert(a, b) + zweite;
    const int basis = w + zuJ + zuA - LueckenKonflikte(b, j);
    const CSuchKandidat vorlage = m_Kand;
    CSuchKandidat bester;
    bool gefunden = false;
    for (int i = 1; i < n; ++i) {
        if (i == a || i == a2 || i == b || i == b2 || i == j || m.Wert(b2, i) > kZugGrenze) continue;
        m_Kand = vorlage;
        if (!RaumTest(m, b2, i)) continue;
        const int zuA2 = MoveGain(m, i, a2);
        if (zuA2 < kDoppelUntergrenze) continue;
        const int e = m.Wert(b2, b2) - m.Wert(b2, i) + zuA2 + basis - LueckenKonflikte(b2, i);
        if (e < kDoppelUntergrenze) continue;
        int summe = e;
        if (m_cOhneLuecken != 'G') {
            const std::array<CSuchZug, 6> zuege{{{a, b}, {a2, b2}, {b, j}, {j, a}, {b2, i}, {i, a2}}};
            summe += LueckenAenderung(m, j, zuege);
        }
        if (summe < kDoppelUntergrenze || summe < m_nMinGewinn) continue;
        m_Kand.m_aStunden[CSuchKandidat::kSechster] = static_cast<std::int16_t>(i);
        m_Kand.m_nGewinn = summe;
        m_Kand.m_nFlags |= CSuchKandidat::kDoppelGerade;
        if (!gefunden) {
            bester = m_Kand;
            gefunden = true;
            continue;
        }
        if (m_Kand.m_nGewinn > bester.m_nGewinn) std::swap(m_Kand, bester);
        Einfuegen();
    }
    if (!gefunden) return false;
    m_Kand = bester;
    return true;
}

int CSuchMatrix::LueckenAenderung(const CBewMatrix& m, int x, std::span<const CSuchZug> zuege) const
{
    const CZeitraster& raster = TheZeitraster();
    const CZrStunde* zr = raster.GetStunde(x);
    if (zr == nullptr) return 0;
    const int n = m.Stunden();
    const auto belegt = [&m](int s) { return (m.At(s, s).m_nFlags & kBelegt) != 0; };
    const auto nachher = [&](int s) {
        for (const auto& [von, nach] : zuege) {
            if (nach == s) return belegt(von);
        }
        return belegt(s);
    };
    int vorher = 0;
    int danach = 0;
    int zustandVorher = 1;
    int zustandDanach = 1;
    for (int s = zr->m_nHalbtagBeginn; s >= 1 && s <= n;) {
        SucheLueckeSchritt(zustandVorher, belegt(s), vorher);
        SucheLueckeSchritt(zustandDanach, nachher(s), danach);
        const CZrStunde* z = raster.GetStunde(s);
        if (z == nullptr || z->m_nNachher <= s) break;
        s = z->m_nNachher;
    }
    return (vorher - danach) * SucheLueckenGewicht();
}

int CSuchMatrix::LueckenKonflikte(int quelle, int ziel) const
{
    if (m_cOhneKonflikte == 'G') return 0;
    int summe = 0;
    for (const CKla* kla : m_apGruppe) {
        if (kla == nullptr) continue;
        const CStpElSlot* slot = kla->m_aSlots.GetSlot(ziel);
        if (slot == nullptr || (slot->m_nZustand & elstunde::kNaheRand) == 0) continue;
        const bool frei = kla->m_aSlots.GetUnt(quelle) == nullptr;
        const std::uint32_t marke = frei ? elstunde::kInnen : elstunde::kRand;
        if ((slot->m_nZustand & marke) != 0) summe += SucheLueckenGewicht();
    }
    return summe;
}
