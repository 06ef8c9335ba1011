// The blocks in which a lesson asks for its open periods to be placed:
// first the block lengths of its block list (3 and more), then double
// periods until the minimum number of double periods is met, then single
// periods.

#include <algorithm>
#include <functional>

#include "base/meldung.h"
#include "model/unt.h"

namespace {

constexpr int kMaxBlockSumme = 50;

// The periods still to place: open ones not yet counted as placed.
int Rest(const CUnt& unt) { return std::max(0, unt.m_nOffen - unt.m_nInPlatzierung); }

}  // namespace

int CUnt::GetNaechsteBlockLaenge() const
{
    const int rest = Rest(*this);
    if (rest == 0) return 0;
    const int platziert = m_nStunden - rest;
    int summe = 0;
    for (const std::uint8_t laenge : m_aBloecke) {
        summe += laenge;
        if (summe > platziert) return laenge;
    }
    return summe + 2 * m_nDoppelMin <= platziert || rest < 2 ? 1 : 2;
}

int CUnt::GetBloecke(int& laenge, int& anzahl)
{
    const int rest = Rest(*this);
    // The members of an old-format sequence and lessons with a half period
    // go as one block.
    if ((m_nZustand4 & kZ4FolgeErster) != 0 || (m_nZustand5 & kZ5FolgeMitglied) != 0 ||
        (m_nFlags & kHalbeStunde) != 0) {
        if (m_nStunden < 3) {
            if (m_nStunden == 2) {
                m_nDoppelMin = 1;
                m_nDoppelMax = 1;
            }
        } else {
            m_aBloecke.assign(1, m_nStunden);
        }
        laenge = m_nStunden;
        anzahl = 1;
        return laenge;
    }
    if ((m_nFlags & kBloecke) != 0 && rest > 2) {
        m_nDoppelMin = static_cast<std::uint8_t>((rest - 1) / 2);
        m_nDoppelMax = m_nDoppelMin;
    }
    const int naechste = GetNaechsteBlockLaenge();
    if (naechste > 2) {
        laenge = naechste;
        anzahl = 1;
        return laenge;
    }
    if (naechste == 2) {
        // As many double periods as the minimum asks for and the rest holds.
        anzahl = std::min<int>(m_nDoppelMin, rest / 2);
        laenge = 2;
        return laenge;
    }
    if ((m_nFlags & kNachmittagDoppel) != 0) {
        const int doppel = (m_nStunden - rest) / 2;
        if (doppel < m_nDoppelMax) {
            // (A single double period also when planning asked for it
            // through a class's or teacher's working value, which the
            // timetable elements do not keep yet.)
            if (std::min(m_nDoppelMax - doppel, rest / 2) >= 2) {
                laenge = 2;
                anzahl = 1;
                return laenge;
            }
        }
    }
    laenge = 1;
    anzahl = rest;
    return laenge;
}

int CUnt::CheckBloecke(int /*flag*/)
{
    if ((m_nFlags & kHalbeStunde) != 0) {
        m_aBloecke.clear();
        m_nDoppelMin = 0;
        m_nDoppelMax = 0;
    }
    int doppel = 0;
    int summe = 0;
    std::vector<std::uint8_t> bloecke;
    for (const std::uint8_t laenge : m_aBloecke) {
        if (laenge == 2) ++doppel;
        if (laenge <= 2) continue;
        bloecke.push_back(laenge);
        summe += laenge;
    }
    m_aBloecke = std::move(bloecke);
    if (summe > m_nStunden) {
        if (summe > kMaxBlockSumme) {
            ShowMeldung(10093, GetNrText(kTextMitTitel));
            return 1;
        }
        ShowMeldung(10094);
        m_nStunden = static_cast<std::uint8_t>(summe);
    }
    if (doppel > 0 && (doppel < m_nDoppelMin || doppel > m_nDoppelMax)) {
        m_nDoppelMin = static_cast<std::uint8_t>(doppel);
        m_nDoppelMax = static_cast<std::uint8_t>(doppel);
        m_nLeer &= static_cast<std::uint8_t>(~(kLeerDoppelMin | kLeerDoppelMax));
        ShowMeldung(10095);
    }
    std::sort(m_aBloecke.begin(), m_aBloecke.end(), std::greater<>());
    return 0;
}
