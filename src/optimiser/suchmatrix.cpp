#include "optimiser/suchmatrix.h"

#include <algorithm>
#include <utility>

#include "optimiser/optkontext.h"
#include "optimiser/slotwert.h"
#include "optimiser/spaltenbewertung.h"

namespace {

constexpr int kSucheRingGrenze = -10000;
constexpr int kSuchePartnerMax = 10000;

}  // namespace

CSuchMatrix& TheSuchMatrix() { return TheOptKontext().Teil<CSuchMatrix>(); }

std::uint8_t CSuchMatrix::Versucht(int stunde) const
{
    return stunde >= 0 && static_cast<std::size_t>(stunde) < m_aVersucht.size()
               ? m_aVersucht[static_cast<std::size_t>(stunde)]
               : 0;
}

int CSuchMatrix::Search(const CBewMatrix& m)
{
    const int n = m.Stunden();
    if (m_aVersucht.size() < static_cast<std::size_t>(n) + 1) m_aVersucht.resize(static_cast<std::size_t>(n) + 1, 0);
    if (m_bReset) {
        m_bReset = false;
        m_bSucht = true;
        std::fill(m_aVersucht.begin(), m_aVersucht.end(), 0);
    }
    m_nMinGewinn = m_nSchwelle > 0 ? m_nSchwelle / 8 : m_nSchwelle;
    const std::uint8_t modus = std::exchange(m_nSuchModus, std::uint8_t{0});
    for (;;) {
        if (!ChooseStart(m)) {
            m_Kand.m_aStunden[CSuchKandidat::kPartner] = 0;
            m_Kand.m_aStunden[CSuchKandidat::kDritter] = 0;
            return 0;
        }
        const int a = m_Kand.Stunde(CSuchKandidat::kStart);
        if (modus == 2 || modus == 3) {
            if (modus == 2) {
                Zweier(m, a);
            } else {
                Ringe(m, a);
            }
            DoppelErweiterung(m);
            Sortieren();
            break;
        }
        Zweier(m, a);
        const bool raum = !ListeLeer() && (m_aListe[0].m_nFlags & CSuchKandidat::kRaumWechsel) != 0;
        if (m_bKeinTausch || m_cZugModus == 'D' || raum || (m_nVorschlag & 0x04) != 0 || ListeLeer()) {
            Ringe(m, a);
            DoppelErweiterung(m);
            Sortieren();
        }
        if (ListeLeer()) continue;
        m_aVersucht[static_cast<std::size_t>(m_aListe[0].Stunde(CSuchKandidat::kPartner))] |= kAlsPartner;
        break;
    }
    m_Kand = m_aListe[0];
    return m_Kand.Stunde(CSuchKandidat::kPartner);
}

bool CSuchMatrix::ChooseStart(const CBewMatrix& m)
{
    m_Kand = CSuchKandidat{};
    m_aListe.fill(CSuchKandidat{});
    const int n = m.Stunden();
    int start = 0;
    if (m_bFesterStart) {
        start = m_nFesterSlot;
        m_nFesterSlot = 0;
        if (start < 1 || start > n) return false;
    } else {
        const int b = m_nSchwelle - m_nBonus;
        int bester = 0;
        for (int c = 1; c <= n; ++c) {
            const CSlotWert& diag = m.At(c, c);
            if ((m_aVersucht[static_cast<std::size_t>(c)] & (kAlsStart | kAlsPartner)) != 0) continue;
            if ((diag.m_nFlags & kKeinStart) != 0) continue;
            if (m_cZugModus == 'D' && (diag.m_nFlags & kDoppelErste) == 0) continue;
            if (diag.m_nWert > b && (start == 0 || diag.m_nWert > bester)) {
                start = c;
                bester = diag.m_nWert;
            }
        }
        if (start == 0) return false;
    }
    m_bSucht = false;
    m_aVersucht[static_cast<std::size_t>(start)] |= kAlsStart;
    m_Kand.m_aStunden[CSuchKandidat::kStart] = static_cast<std::int16_t>(start);
    const int diagonale = m.Wert(start, start);
    m_nStartWert = std::min(diagonale + m_nBonus, slotwert::kUnmoeglich);
    if (!m_bFesterStart) m_nGrenze = std::min(m_nGrenze, std::min(diagonale - m_nSchwelle / 5, kSuchePartnerMax));
    return true;
}

bool CSuchMatrix::RaumTest(const CBewMatrix& m, int r, int c)
{
    if ((m_nVorschlag & 0x01) == 0) return true;
    const bool noetig = (m.At(r, c).m_nFlags & kRaumNoetig) != 0;
    if (!noetig) return true;
    if ((m_Kand.m_nFlags & CSuchKandidat::kRaumWechsel) != 0) return false;
    m_Kand.m_nFlags |= CSuchKandidat::kRaumWechsel;
    if (m_cEinfach != 'G') m_Kand.m_aStunden[CSuchKandidat::kRaumStunde] = static_cast<std::int16_t>(c);
    return true;
}

int CSuchMatrix::MoveGain(const CBewMatrix& m, int r, int c)
{
    if (m.Wert(r, c) > kZugGrenze || !RaumTest(m, r, c)) return kUnmoeglichGewinn;
    return m.Wert(r, r) - m.Wert(r, c);
}

void CSuchMatrix::Zweier(const CBewMatrix& m, int a)
{
    const int n = m.Stunden();
    for (int i = 1; i <= n; ++i) {
        if (i == a || m.Wert(a, i) > m_nGrenze || m.Wert(i, a) > m_nGrenze) continue;
        const int gewinn = m_nStartWert + m.Wert(i, i) - m.Wert(i, a) - m.Wert(a, i);
        if (gewinn < m_nMinGewinn) continue;
        m_Kand.m_nFlags &= static_cast<std::uint8_t>(~CSuchKandidat::kRaumWechsel);
        m_Kand.m_aStunden[CSuchKandidat::kRaumStunde] = 0;
        if (m_nVorschlag == 1 && (!RaumTest(m, a, i) || !RaumTest(m, i, a))) continue;
        m_Kand.m_aStunden[CSuchKandidat::kPartner] = static_cast<std::int16_t>(i);
        m_Kand.m_aStunden[CSuchKandidat::kDritter] = 0;
        m_Kand.m_nGewinn = gewinn;
        Einfuegen();
        Sortieren();
    }
}

void CSuchMatrix::Ringe(const CBewMatrix& m, int a)
{
    const int n = m.Stunden();
    for (int b = 1; b <= n; ++b) {
        if (b == a || m.Wert(a, b) > m_nGrenze) continue;
        const int g = m_nStartWert + m.Wert(b, b) - m.Wert(a, b);
        if (g < kSucheRingGrenze) continue;
        m_Kand.m_aStunden[CSuchKandidat::kPartner] = static_cast<std::int16_t>(b);
        for (int j = 1; j <= n; ++j) {
            if (j == a || j == b || m.Wert(b, j) > m_nGrenze || m.Wert(j, a) > m_nGrenze) continue;
            const int gewinn = m.Wert(j, j) + g - m.Wert(j, a) - m.Wert(b, j);
            if (gewinn < m_nMinGewinn) continue;
            m_Kand.m_nFlags &= static_cast<std::uint8_t>(~CSuchKandidat::kRaumWechsel);
            m_Kand.m_aStunden[CSuchKandidat::kRaumStunde] = 0;
            if (!RaumTest(m, a, b) || !RaumTest(m, b, j) || !RaumTest(m, j, a)) continue;
            m_Kand.m_aStunden[CSuchKandidat::kDritter] = static_cast<std::int16_t>(j);
            m_Kand.m_nGewinn = gewinn;
            Einfuegen();
            Sortieren();
        }
    }
}

void CSuchMatrix::Einfuegen()
{
    if (m_cEinfach == 'G') {
        std::size_t platz = kPlaetze - 1;
        for (std::size_t i = 0; i < kPlaetze; ++i) {
            if (!m_aListe[i].Belegt()) {
                platz = i;
                break;
            }
        }
        m_aListe[platz] = m_Kand;
        return;
    }
    const bool raum = (m_Kand.m_nFlags & CSuchKandidat::kRaumWechsel) != 0;
    for (std::size_t i = 0; i + 1 < kPlaetze; ++i) {
        CSuchKandidat& platz = m_aListe[i];
        if (!platz.Belegt()) {
            platz = m_Kand;
            return;
        }
        const bool zweiteStunde = m_cZugModus != 'D' || m_Kand.Stunde(3) != 0;
        if (raum && zweiteStunde && m_Kand.Stunde(CSuchKandidat::kRaumStunde) != 0 &&
            platz.Stunde(CSuchKandidat::kRaumStunde) == m_Kand.Stunde(CSuchKandidat::kRaumStunde)) {
            if (m_Kand.m_nGewinn > platz.m_nGewinn) platz = m_Kand;
            return;
        }
    }
    m_aListe[kPlaetze - 1] = m_Kand;
}

void CSuchMatrix::Sortieren()
{
    const auto vorher = [](const CSuchKandidat& a, const CSuchKandidat& b) {
        const bool raumA = (a.m_nFlags & CSuchKandidat::kRaumWechsel) != 0;
        const bool raumB = (b.m_nFlags & CSuchKandidat::kRaumWechsel) != 0;
        if (raumA != raumB) return !raumA;
        return a.m_nGewinn > b.m_nGewinn;
    };
    bool getauscht = true;
    while (getauscht) {
        getauscht = false;
        for (std::size_t i = 0; i + 1 < kPlaetze; ++i) {
            if (!m_aListe[i].Belegt() || !m_aListe[i + 1].Belegt()) break;
            if (vorher(m_aListe[i + 1], m_aListe[i])) {
                std::swap(m_aListe[i], m_aListe[i + 1]);
                getauscht = true;
            }
        }
    }
}

void CSuchMatrix::Entfernen(std::size_t k)
{
    std::size_t i = k;
    for (; i + 1 < kPlaetze && m_aListe[i + 1].Belegt(); ++i) m_aListe[i] = m_aListe[i + 1];
    m_aListe[i] = CSuchKandidat{};
    m_aListe[kPlaetze - 1] = CSuchKandidat{};
}
