// The field editor's enlarged display without a window: the scale that fits
// a client area, the logical rectangles of the fields, hit testing and the
// rectangle the mouse gave a field.

#include <algorithm>

#include "timetable/einsteditor.h"

void CEinstEditor::FitScale(int clientBreite, int clientHoehe)
{
    if (m_pRahmen == nullptr) return;
    int w = m_pRahmen->m_nBreite;
    int h = m_pRahmen->m_nHoehe;
    if (m_nArt == kWochenStunde || m_nArt == kWoche) {
        // Room for the frame and three further columns.
        w *= 4;
        h *= 2;
    }
    if (m_bMinuten) {
        clientBreite = clientBreite * 10 / 14;
        clientHoehe = clientHoehe * 10 / 14;
    }
    int massstab = 5;
    auto passt = [&](int s) {
        return ((s + 2) * w < clientBreite || (s + 2) * h < clientHoehe) && s * w < clientBreite - 20 &&
               s * h < clientHoehe - 20;
    };
    while (massstab > 2 && !passt(massstab)) --massstab;
    m_nMassstab = massstab;
    if (m_nArt == kStunde) {
        const int zeile = m_pStp->m_aSchriften[CStp::kBasisSchrift].m_nZeilenHoehe;
        m_nRahmenVersatz = std::max(0, zeile * 10 / m_nMassstab - 10);
    }
}

void CEinstEditor::MirrorField(CEinstFeld& feld) const
{
    if (m_pRahmen == nullptr) return;
    feld.m_nX = m_pRahmen->m_nBreite - feld.m_nBreite - feld.m_nX;
    feld.m_nY = -(m_pRahmen->m_nHoehe - feld.m_nHoehe + feld.m_nY);
}

void CEinstEditor::LayoutFields()
{
    const int s = m_nMassstab;
    if (IstTitel()) {
        // No frame: every field stands on the baseline.
        const int grundlinie = -(2 * m_nClientHoehe / 3 + 10);
        for (const auto& feld : m_apFelder) {
            const int links = kRahmenLinks + s * feld->m_nX;
            feld->m_Logisch = {links, grundlinie + s * feld->m_nHoehe, links + s * feld->m_nBreite, grundlinie};
        }
        return;
    }
    for (std::size_t i = 1; i < m_apFelder.size(); ++i) {
        CEinstFeld& feld = *m_apFelder[i];
        if (feld.Hat(CEinstFeld::kVerankert) && !feld.Hat(CEinstFeld::kAnkerUmgerechnet)) {
            MirrorField(feld);
            feld.Setze(CEinstFeld::kAnkerUmgerechnet, true);
        }
    }
    const int linie = m_pLinie != nullptr ? s * m_nZeilenHoehe : 0;
    CRect& rahmen = m_pRahmen->m_Logisch;
    rahmen.left = kRahmenLinks;
    rahmen.top = kRahmenOben - m_nRahmenVersatz - linie;
    rahmen.right = rahmen.left + s * m_pRahmen->m_nBreite;
    rahmen.bottom = rahmen.top - s * m_pRahmen->m_nHoehe;
    for (std::size_t i = 1; i < m_apFelder.size(); ++i) {
        CEinstFeld& feld = *m_apFelder[i];
        const int links = rahmen.left + s * feld.m_nX;
        const int oben = rahmen.top + s * feld.m_nY;
        feld.m_Logisch = {links, oben, links + s * feld.m_nBreite, oben - s * feld.m_nHoehe};
    }
}

int CEinstEditor::HitTest(CPoint punkt) const
{
    const int letztes = std::min(static_cast<int>(m_apFelder.size()), m_nEditierbar > 0 ? m_nEditierbar : 1 << 30) - 1;
    for (int i = letztes; i >= 0; --i) {
        const CEinstFeld& feld = *m_apFelder[static_cast<std::size_t>(i)];
        const CRect& r = feld.m_Logisch;
        if (feld.IstGezeigt() && punkt.x >= r.left && punkt.x <= r.right && punkt.y <= r.top && punkt.y >= r.bottom) {
            return i;
        }
    }
    return -1;
}

void CEinstEditor::ApplyTrackedRect(const CRect& rechteck)
{
    CEinstFeld* feld = Feld(m_nSel);
    if (feld == nullptr) return;
    const int s = m_nMassstab;
    const int breite = (rechteck.right - rechteck.left) / s;
    const int hoehe = (rechteck.top - rechteck.bottom) / s;
    if (feld == m_pRahmen) {
        // Fields anchored at the bottom-right corner keep their distance to it.
        const int dx = breite - feld->m_nBreite;
        const int dy = hoehe - feld->m_nHoehe;
        for (std::size_t i = 1; i < m_apFelder.size(); ++i) {
            CEinstFeld& anker = *m_apFelder[i];
            if (!anker.Hat(CEinstFeld::kVerankert) || !anker.Hat(CEinstFeld::kAnkerUmgerechnet)) continue;
            anker.m_nX += dx;
            anker.m_nY -= dy;
        }
        feld->m_nBreite = breite;
        feld->m_nHoehe = hoehe;
    } else if (IstTitel()) {
        feld->m_nBreite = breite;
        feld->m_nHoehe = hoehe;
        feld->m_nX = std::max(0, (rechteck.left - kRahmenLinks) / s);
    } else if (feld == m_pLinie) {
        // The second heading line keeps x 0 and gives the heading its line
        // height.
        feld->m_nX = 0;
        feld->m_nHoehe = hoehe;
        m_nZeilenHoehe = hoehe;
        feld->m_nY = hoehe;
    } else {
        const CRect& rahmen = m_pRahmen->m_Logisch;
        feld->m_nBreite = breite;
        feld->m_nHoehe = hoehe;
        feld->m_nX = (rechteck.left - rahmen.left) / s;
        feld->m_nY = (rechteck.top - rahmen.top) / s;
        if (feld->m_cArt != 'H') {
            feld->m_nX = std::max(0, feld->m_nX);
            feld->m_nY = std::min(0, feld->m_nY);
        }
    }
    UpdateSizeText();
    LayoutFields();
}
