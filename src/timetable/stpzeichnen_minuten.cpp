// Drawing the minute timetable: each cell is a bar from its begin to its
// end along the time axis of the minute window, the colliding lessons of
// option 'C' side by side, and the axis heading with its hour ticks.

#include <algorithm>

#include "base/minutentext.h"
#include "base/schrift.h"
#include "base/zeichenmittel.h"
#include "model/zeitraster.h"
#include "report/zeichenflaeche.h"
#include "timetable/stp.h"
#include "timetable/stphtml.h"
#include "timetable/stplayout.h"
#include "timetable/stpminutenskala.h"
#include "timetable/stpzeichnen.h"
#include "timetable/stpzelle.h"
#include "timetable/stpziehen.h"

namespace {

// How far a cell cut at the window's end reaches past it.
constexpr int kMinZeichnenUeberstand = 5;

int MinZeichnenTag(const CStpZelle& zelle)
{
    const CZrStunde* s = TheZeitraster().GetStunde(zelle.m_nStunde);
    return s != nullptr ? s->m_nTag : 0;
}

}  // namespace

void CStpZeichner::CalcMinuteGridRects()
{
    const int s = m_Layout.MinutenSkala();
    const int sicht = m_Layout.m_nSichtMinuten * s / 50;
    if (ZeitQuer()) {
        m_nBreite = m_nKopfBreite + std::max(sicht, m_Layout.m_nMinutenAusdehnung - m_nKopfBreite);
    } else {
        m_nHoehe = m_nKopfHoehe + std::max(sicht, m_Layout.m_nMinutenAusdehnung - m_nKopfHoehe);
    }
    m_KopfZeile = {0, 0, m_nBreite, -m_nKopfHoehe};
    m_KopfSpalte = {0, -m_nKopfHoehe, m_nKopfBreite, -m_nHoehe};
    m_Zellen = {m_nKopfBreite, -m_nKopfHoehe, m_nBreite, -m_nHoehe};
    if ((m_Layout.m_nFlags & CStpLayout::kHtml) == 0) {
        FillHeading(m_KopfZeile, kFuellKopf);
        FillHeading(m_KopfSpalte, kFuellKopf);
    }
    // The lines across the axis keep their headings: days, weeks or elements.
    if (ZeitQuer()) {
        DrawRowHeadingTexts(0);
    } else {
        DrawColHeadingTexts(0);
    }
    m_Flaeche.Rechteck({0, 0, m_nBreite, -m_nHoehe}, CZeichenMittel::Get().Stift3());
}

CRect CStpZeichner::CalcMinuteRect(CStpZelle& zelle, int position, int laenge, int x, int y, int extraX,
                                   int extraY) const
{
    const int s = m_Layout.MinutenSkala();
    CRect rechteck;
    if (ZeitQuer()) {
        rechteck.left = x + position * s / 50 + extraX;
        rechteck.right = rechteck.left + laenge * s / 50;
        rechteck.top = y;
        rechteck.bottom = y - m_nZellHoehe;
    } else {
        rechteck.top = y - position * s / 50 - extraY;
        rechteck.bottom = rechteck.top - laenge * s / 50;
        rechteck.left = x;
        rechteck.right = x + m_nZellBreite;
    }
    zelle.m_Rechteck = rechteck;
    return rechteck;
}

CRect CStpZeichner::GetMinuteRect(int linie, int von, int bis, int flags) const
{
    const CStpMinutenSkala* skala = m_Layout.GetMinutenSkala();
    if (skala == nullptr) return {};
    const int erste = std::max<int>(m_Stp.m_nErsteMinute, TheZeitraster().m_nTagBeginn) + skala->m_nErsterOffset;
    von = std::max(von, erste);
    bis = std::min(bis, static_cast<int>(m_Stp.m_nLetzteMinute));
    if (bis <= von) return {};
    const int s = m_Layout.MinutenSkala();
    CRect rechteck;
    if (ZeitQuer()) {
        rechteck.left = m_nKopfBreite + (von - erste) * s / 50;
        rechteck.right = m_nKopfBreite + (bis - erste) * s / 50;
        rechteck.top = ZeilenY(linie - m_Layout.m_nErsteZeile + 1);
        rechteck.bottom = rechteck.top - m_nZellHoehe;
        if ((flags & 1) != 0) {
            rechteck.top -= 2;
            rechteck.bottom += 2;
        }
    } else {
        rechteck.left = SpaltenX(linie - m_Layout.m_nErsteSpalte + 1);
        rechteck.right = rechteck.left + m_nZellBreite;
        rechteck.top = -m_nKopfHoehe - (von - erste) * s / 50;
        rechteck.bottom = -m_nKopfHoehe - (bis - erste) * s / 50;
        if ((flags & 1) != 0) {
            rechteck.left += 2;
            rechteck.right -= 2;
        }
    }
    return rechteck;
}

void CStpZeichner::DrawMinuteCells()
{
    const CStpMinutenSkala* skala = m_Layout.GetMinutenSkala();
    if (skala == nullptr) return;
    const int t = skala->m_nErsterOffset;
    const bool quer = ZeitQuer();
    const bool trennen = m_Stp.HatFlag(CStp::kKollisionenTrennen);
    const int linien = quer ? m_nZeilen : m_nSpalten;
    const int laenge = quer ? m_Layout.m_nSpalten : m_Layout.m_nZeilen;
    m_nPass = 1;
    DrawBlockedSpans();
    for (int n = 1; n <= linien; ++n) {
        const int x = quer ? m_nKopfBreite : SpaltenX(n);
        const int y = quer ? ZeilenY(n) : -m_nKopfHoehe;
        for (int k = 1; k <= laenge; ++k) {
            const int zeile = quer ? m_Layout.m_nErsteZeile + n - 1 : k;
            const int spalte = quer ? k : m_Layout.m_nErsteSpalte + n - 1;
            CStpZelle* zelle = m_Layout.GetCell(zeile, spalte);
            if (zelle == nullptr || !zelle->HatUnterrichte()) continue;
            const int tag = MinZeichnenTag(*zelle);
            if (tag < 1 || tag > skala->GetTagZahl()) continue;
            const CStpMinutenSkala::Tag& fenster = skala->GetTagZeile(tag);
            // The cell is pulled into its day's window.
            int position = zelle->m_nMinutePos;
            int dauer = zelle->m_nMinuteLaenge;
            bool abgeschnitten = false;
            if (position < fenster.nFensterPosVon) {
                dauer -= fenster.nFensterPosVon - position;
                position = fenster.nFensterPosVon;
            }
            if (position + dauer > fenster.nFensterPosBis) {
                dauer = fenster.nFensterPosBis - position;
                abgeschnitten = true;
            }
            if (dauer <= 0) continue;
            CRect rechteck = CalcMinuteRect(*zelle, position - t, dauer, x, y, 0, 0);
            if (abgeschnitten) {
                if (quer) rechteck.right += kMinZeichnenUeberstand;
                else rechteck.bottom -= kMinZeichnenUeberstand;
            }
            if (trennen && zelle->m_nMinuteSpalte > 0 && zelle->m_nMinuteSpalten > 1) {
                // Colliding lessons share the width across the axis.
                if (quer) {
                    const int hoehe = (rechteck.top - rechteck.bottom) / zelle->m_nMinuteSpalten;
                    rechteck.top -= (zelle->m_nMinuteSpalte - 1) * hoehe;
                    rechteck.bottom = rechteck.top - hoehe;
                } else {
                    const int breite = (rechteck.right - rechteck.left) / zelle->m_nMinuteSpalten;
                    rechteck.left += (zelle->m_nMinuteSpalte - 1) * breite;
                    rechteck.right = rechteck.left + breite;
                }
                zelle->m_Rechteck = rechteck;
            }
            if ((m_Layout.m_nFlags & CStpLayout::kHtml) != 0) {
                // The HTML cell at the report position spans its five-minute rows.
                m_Layout.SetBerichtZelle(position - t, zeile, spalte, zelle);
                HtmlZelle(m_Layout.m_nBerichtZeile, m_Layout.m_nBerichtSpalte);
                if (zelle->m_nMinuteLaenge > 1) HtmlSpan(std::max(1, zelle->m_nMinuteLaenge / 5), quer ? 1 : 2);
            }
            DrawCell(*zelle, rechteck, 1, 0);
        }
    }
}

void CStpZeichner::DrawBlockedSpans()
{
    const CStpZiehZustand* zug = m_Layout.GetZiehen();
    const CStpMinutenSkala* skala = m_Layout.GetMinutenSkala();
    if (zug == nullptr || !zug->bZiehen || zug->pMinutGrid == nullptr || skala == nullptr || m_Layout.GetLayoutCode() > 10 ||
        (m_Layout.m_nFlags & CStpLayout::kHtml) != 0) {
        return;
    }
    const CPDlgMinut& grid = *zug->pMinutGrid;
    if (grid.GetZeilenBenutzt() <= CPDlgMinut::kUntZeile) return;
    const int t = skala->m_nErsterOffset;
    const int s = m_Layout.MinutenSkala();
    const bool quer = ZeitQuer();
    const int linien = quer ? m_nZeilen : m_nSpalten;
    const int laenge = quer ? m_Layout.m_nSpalten : m_Layout.m_nZeilen;
    for (int n = 1; n <= linien; ++n) {
        // The line's day is the day of its cells.
        int tag = 0;
        for (int k = 1; k <= laenge && tag == 0; ++k) {
            const int zeile = quer ? m_Layout.m_nErsteZeile + n - 1 : k;
            const int spalte = quer ? k : m_Layout.m_nErsteSpalte + n - 1;
            if (const CStpZelle* zelle = m_Layout.GetCell(zeile, spalte)) tag = MinZeichnenTag(*zelle);
        }
        if (tag < 1 || tag > skala->GetTagZahl()) continue;
        const CStpMinutenSkala::Tag& fenster = skala->GetTagZeile(tag);
        for (int slot = 1; slot <= grid.GetPeriodenSpalten(); ++slot) {
            const CPDlgFeld& feld = grid.Feld(CPDlgMinut::kUntZeile, slot);
            if (feld.nMinTag != tag || feld.aMarken[0] != '!' || feld.aMarken[1] != '!' || feld.nMinLaenge == 0) continue;
            const int von = std::max<int>(fenster.nFensterPosVon, fenster.nFensterPosVon + feld.nMinBeginn - fenster.nFensterVon);
            const int bis = std::min<int>(fenster.nFensterPosBis,
                                          fenster.nFensterPosVon + feld.nMinBeginn + feld.nMinLaenge - fenster.nFensterVon);
            if (bis <= von) continue;
            CRect rechteck;
            if (quer) {
                rechteck.left = m_nKopfBreite + (von - t) * s / 50;
                rechteck.right = m_nKopfBreite + (bis - t) * s / 50;
                rechteck.top = ZeilenY(n);
                rechteck.bottom = rechteck.top - m_nZellHoehe;
            } else {
                rechteck.left = SpaltenX(n);
                rechteck.right = rechteck.left + m_nZellBreite;
                rechteck.top = -m_nKopfHoehe - (von - t) * s / 50;
                rechteck.bottom = -m_nKopfHoehe - (bis - t) * s / 50;
            }
            const bool keinRaum = (feld.nZustand & CPDlgFeld::kKeinRaum) != 0;
            m_Flaeche.Fuellen(rechteck, keinRaum ? CPDlgMinut::kKeinRaumFarbe : grid.m_nFreiFarbe);
        }
    }
}

void CStpZeichner::DrawMinuteScale()
{
    const CStpMinutenSkala* skala = m_Layout.GetMinutenSkala();
    if (skala == nullptr || m_Layout.m_bMessen) return;
    const bool html = (m_Layout.m_nFlags & CStpLayout::kHtml) != 0;
    const int t = skala->m_nErsterOffset;
    const int u = skala->m_nLetzterOffset;
    const int s = m_Layout.MinutenSkala();
    const bool quer = ZeitQuer();
    CSchrift& schrift = m_Stp.m_aSchriften[CStp::kSchriftA + 3];
    const int zeilenHoehe = std::max(schrift.m_nZeilenHoehe, 10 * m_nW1);
    const CStift& stift = CZeichenMittel::Get().Stift3();

    // The axis segments: one window in layouts 1 and 10, else each day's.
    struct Abschnitt {
        int pos = 0;     // axis position of its first minute
        int minute = 0;  // minute of the day there
        int ende = 0;    // axis position of its end
    };
    std::vector<Abschnitt> abschnitte;
    const int code = m_Layout.GetLayoutCode();
    if (code == 1 || code == 10) {
        const int m0 = std::max<int>(m_Stp.m_nErsteMinute, TheZeitraster().m_nTagBeginn);
        abschnitte.push_back({t, m0 + t, u});
    } else {
        for (int d = 1; d <= skala->GetTagZahl(); ++d) {
            const CStpMinutenSkala::Tag& tag = skala->GetTagZeile(d);
            const int von = std::max(tag.nFensterPosVon, t);
            const int bis = std::min(tag.nFensterPosBis, u);
            if (bis <= von) continue;
            abschnitte.push_back({von, tag.nFensterVon + von - tag.nFensterPosVon, bis});
        }
    }
    if (html) {
        // Each full hour and the window's end close a heading cell over the
        // five-minute rows since the previous one: "begin-end".
        for (const Abschnitt& a : abschnitte) {
            const int endMinute = a.minute + a.ende - a.pos;
            int vorige = a.minute;
            for (int m = (a.minute + 60) / 60 * 60; vorige < endMinute; m += 60) {
                const int bis = std::min(m, endMinute);
                m_Layout.SetBerichtZelle(a.pos + vorige - a.minute - t, 0, 0, nullptr);
                HtmlZelle(m_Layout.m_nBerichtZeile, m_Layout.m_nBerichtSpalte);
                HtmlSpan(std::max(1, (bis - vorige) / 5), quer ? 1 : 2);
                HtmlZelleSchreiben(schrift, MinutesToText(vorige) + "-" + MinutesToText(bis), 0, 0, nullptr, 0);
                vorige = bis;
            }
        }
        return;
    }
    int letzteMarke = quer ? -1000000 : 1000000;
    for (const Abschnitt& a : abschnitte) {
        const int endMinute = a.minute + a.ende - a.pos;
        for (int m = (a.minute + 59) / 60 * 60; m <= endMinute; m += 60) {
            const int versatz = (a.pos + m - a.minute - t) * s / 50;
            const std::string text = MinutesToText(m);
            if (quer) {
                const int x = m_nKopfBreite + versatz;
                m_Flaeche.Linie({x, 0}, {x, -m_nKopfHoehe}, stift);
                const int breite = schrift.DrawText(m_Flaeche, {0, 0, 10000, -zeilenHoehe}, text, CSchrift::kDtNurMessen);
                if (x - breite / 2 < letzteMarke) continue;
                schrift.DrawText(m_Flaeche, {x - breite, 0, x + breite, -zeilenHoehe}, text, CSchrift::kDtZentriert);
                letzteMarke = x + breite / 2 + m_nW1;
            } else {
                const int y = -m_nKopfHoehe - versatz;
                m_Flaeche.Linie({0, y}, {m_nKopfBreite, y}, stift);
                if (letzteMarke - y < zeilenHoehe) continue;
                const CRect feld{0, y + zeilenHoehe / 2, m_nKopfBreite - 2 * m_nW1, y - zeilenHoehe / 2};
                schrift.DrawText(m_Flaeche, feld, text, CSchrift::kDtRechts | CSchrift::kDtVertikalZentriert);
                letzteMarke = y;
            }
        }
    }
}
