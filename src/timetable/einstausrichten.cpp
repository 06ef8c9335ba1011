// The automatic alignment of the lesson field's fields: edges that lie
// almost in line are put in line, widths that are almost equal become
// equal, and of three neighbours the two gaps that are almost equal become
// equal. The run works in tenths of a unit so that two values can meet in
// the middle.

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "timetable/einsteditor.h"

namespace {

class CEinstAusrichtung {
public:
    explicit CEinstAusrichtung(std::vector<CEinstFeld*> felder) : m_aFelder(std::move(felder)) {}

    void Lauf()
    {
        for (int durchgang = 0; durchgang < 10; ++durchgang) {
            for (std::size_t i = 0; i < m_aFelder.size(); ++i) {
                CEinstFeld* p = m_aFelder[i];
                m_aSpalte.assign(1, p);
                m_aZeile.assign(1, p);
                for (std::size_t j = i + 1; j < m_aFelder.size(); ++j) AlignFieldPair(*p, *m_aFelder[j]);
                EqualizeColumnGroup();
                EqualizeRowGroup();
            }
        }
    }

    // Pulls two values together when their distance is within percent of
    // base over 200 plus one; true when they were snapped.
    bool SnapPair(int& a, int& b, int prozent, int basis)
    {
        const int toleranz = std::abs(prozent * basis / 200) + 1;
        const int abstand = std::abs(a - b);
        if (abstand > toleranz) return false;
        if (abstand <= 1) {
            b = a;
            return true;
        }
        int d = a - b;
        m_bWechsel = !m_bWechsel;
        if (m_bWechsel) d += d > 0 ? 1 : -1;
        a -= d / 2;
        b += d / 2;
        return true;
    }

private:
    void AlignFieldPair(CEinstFeld& p, CEinstFeld& q)
    {
        if (!p.IstGezeigt() || !q.IstGezeigt() || p.m_pBesitzer != q.m_pBesitzer) return;
        const int w = p.m_nAusBreite + q.m_nAusBreite;
        if (SnapPair(p.m_nAusX, q.m_nAusX, 20, w)) {
            m_aSpalte.push_back(&q);
            q.m_nAusrichtung = p.m_nAusrichtung;
        }
        int rechtsP = p.m_nAusX + p.m_nAusBreite;
        int rechtsQ = q.m_nAusX + q.m_nAusBreite;
        if (SnapPair(rechtsP, rechtsQ, 20, w)) {
            p.m_nAusBreite = rechtsP - p.m_nAusX;
            q.m_nAusBreite = rechtsQ - q.m_nAusX;
        }
        if (SnapPair(p.m_nAusY, q.m_nAusY, 30, 20 * p.m_nHoehe)) m_aZeile.push_back(&q);
    }

    static bool HalbeEinheit(int wert) { return std::abs(wert % 10) == 5; }

    void EqualizeColumnGroup()
    {
        for (std::size_t i = 0; i + 2 < m_aSpalte.size(); ++i) {
            CEinstFeld& q = *m_aSpalte[i];
            CEinstFeld& r = *m_aSpalte[i + 1];
            CEinstFeld& s = *m_aSpalte[i + 2];
            if (q.m_nAusX != r.m_nAusX || r.m_nAusX != s.m_nAusX || q.m_nAusBreite != r.m_nAusBreite ||
                r.m_nAusBreite != s.m_nAusBreite) {
                continue;
            }
            int d1 = r.m_nAusY - q.m_nAusY;
            int d2 = s.m_nAusY - r.m_nAusY;
            if (d1 == d2 && HalbeEinheit(d1)) {
                s.m_nAusY -= 10;
                d2 -= 10;
            }
            const int vorher = d1;
            SnapPair(d1, d2, 25, 20 * q.m_nHoehe);
            r.m_nAusY += d1 - vorher;
        }
    }

    void EqualizeRowGroup()
    {
        for (std::size_t i = 0; i + 2 < m_aZeile.size(); ++i) {
            CEinstFeld& q = *m_aZeile[i];
            CEinstFeld& s = *m_aZeile[i + 1];
            CEinstFeld& r = *m_aZeile[i + 2];
            if (q.m_nAusY != s.m_nAusY || s.m_nAusY != r.m_nAusY) continue;
            const bool qs = SnapPair(q.m_nAusBreite, s.m_nAusBreite, 20, q.m_nAusBreite + s.m_nAusBreite);
            const bool qr = SnapPair(q.m_nAusBreite, r.m_nAusBreite, 20, q.m_nAusBreite + r.m_nAusBreite);
            const bool sr = SnapPair(s.m_nAusBreite, r.m_nAusBreite, 20, s.m_nAusBreite + r.m_nAusBreite);
            if (!qs || !qr || !sr) continue;
            int g1 = s.m_nAusX - q.m_nAusBreite - q.m_nAusX;
            int g2 = r.m_nAusX - s.m_nAusBreite - s.m_nAusX;
            if (g1 == g2 && HalbeEinheit(g1)) {
                r.m_nAusX += 10;
                g2 += 10;
            }
            const int vorher1 = g1;
            const int vorher2 = g2;
            SnapPair(g1, g2, 20, s.m_nAusBreite + r.m_nAusBreite + g1 + g2);
            s.m_nAusX += g1 - vorher1;
            r.m_nAusX += (g1 - vorher1) + (g2 - vorher2);
        }
    }

    std::vector<CEinstFeld*> m_aFelder;
    std::vector<CEinstFeld*> m_aSpalte;
    std::vector<CEinstFeld*> m_aZeile;
    bool m_bWechsel = false;
};

}  // namespace

void CEinstEditor::AlignFields()
{
    std::vector<CEinstFeld*> felder;
    for (std::size_t i = static_cast<std::size_t>(ErstesFeld()); i < m_apFelder.size(); ++i) {
        CEinstFeld* feld = m_apFelder[i].get();
        if (feld->IstGezeigt() && feld->m_cArt != 'H') felder.push_back(feld);
    }
    // From the top left.
    std::stable_sort(felder.begin(), felder.end(),
                     [](const CEinstFeld* a, const CEinstFeld* b) { return a->m_nX - a->m_nY < b->m_nX - b->m_nY; });
    for (CEinstFeld* feld : felder) {
        feld->m_nAusX = feld->m_nX * 10;
        feld->m_nAusY = feld->m_nY * 10;
        feld->m_nAusBreite = feld->m_nBreite * 10;
    }
    CEinstAusrichtung(felder).Lauf();
    for (CEinstFeld* feld : felder) {
        feld->m_nX = (feld->m_nAusX + 5) / 10;
        feld->m_nY = (feld->m_nAusY - 5) / 10;
        feld->m_nBreite = (feld->m_nAusBreite + 5) / 10;
    }
    LayoutFields();
    if (m_fnNeuZeichnen) m_fnNeuZeichnen();
}
