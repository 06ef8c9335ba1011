// The format's operations the format sheet uses: redrawing its views after
// a change and following a change of the base font.

#include <algorithm>

#include "base/schriftkontext.h"
#include "base/skalierung.h"
#include "timetable/stp.h"
#include "timetable/stpdis.h"

namespace {

void StpSkalFeldOrt(CStpFeld& feld)
{
    CPoint ort{feld.m_nX, feld.m_nY};
    ScalePoint(ort);
    feld.m_nX = ort.x;
    feld.m_nY = ort.y;
}

}  // namespace

void CStp::ApplyToViews()
{
    // A view may close itself while it lays out again: walk a copy.
    const std::vector<CStpDis*> views = m_apViews;
    for (CStpDis* dis : views) {
        if (std::find(m_apViews.begin(), m_apViews.end(), dis) == m_apViews.end()) continue;
        if (dis->m_fnFormatNeu) dis->m_fnFormatNeu();
    }
}

void CStp::ScaleFonts(CSchriftKontext& kontext)
{
    const CSchrift& basis = m_aSchriften[kBasisSchrift];
    const std::array<std::int16_t, 9> teile{m_nProzentA, m_nProzentB, m_nProzentC, m_nProzentD, m_nProzentE,
                                            m_nProzentF, m_nProzentG, m_nProzentH, m_nProzentI};
    for (std::size_t i = 0; i < teile.size(); ++i) {
        CSchrift& schrift = m_aSchriften[kSchriftA + i];
        schrift.CopyScaled(basis, teile[i]);
        schrift.Select(kontext, 0);
    }
}

void CStp::ScaleFieldFonts(FeldListe& liste, CSchriftKontext& kontext)
{
    const CSchrift& basis = m_aSchriften[kBasisSchrift];
    for (const auto& feld : liste) {
        StpSkalFeldOrt(*feld);
        feld->m_Schrift.CopyScaled(basis, feld->m_nProzent);
        feld->m_Schrift.Select(kontext, 0);
    }
}

bool CStp::RescaleGeometry(const CSchrift& alt, const CSchrift& neu, CSchriftKontext* kontext, int flags)
{
    const bool gleich = (flags & 1) != 0 ? alt.m_nGroesse == neu.m_nGroesse
                                         : alt.m_nZeichenBreite == neu.m_nZeichenBreite &&
                                               alt.m_nZeilenHoehe == neu.m_nZeilenHoehe;
    if (gleich) return false;
    neu.SetCharSizeGlobals(alt, flags & 1);
    // The two measure pairs of the headings and of the cells.
    ScaleValue(&m_nZeilenKopfBreite, kSkalHorizontal);
    ScaleValue(&m_nKopfHoehe, 0);
    ScaleValue(&m_nSpaltenBreite, kSkalHorizontal);
    ScaleValue(&m_nZeilenHoehe, 0);
    // The heading areas keep the frame out of the scaling.
    for (CRect& bereich : m_aBereiche) ScaleRect(bereich, kSkalRahmen);
    ScaleValue(&m_nZeilenHoeheF, 0);
    ScaleValue(&m_nZeilenHoeheH, 0);
    const std::array<FeldListe*, 4> listen{&m_aKlaFelder, &m_aLeFelder, &m_aAndereFelder, &m_aTitelFelder};
    if (kontext != nullptr) {
        ScaleFonts(*kontext);
        for (FeldListe* liste : listen) ScaleFieldFonts(*liste, *kontext);
    } else {
        for (FeldListe* liste : listen) {
            for (const auto& feld : *liste) StpSkalFeldOrt(*feld);
        }
        DeriveFonts();
    }
    SetSkalierung({});
    return true;
}
