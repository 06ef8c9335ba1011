#include "timetable/stpzeichnen.h"

#include <algorithm>

#include "base/schrift.h"
#include "base/texttabelle.h"
#include "base/zeichenmittel.h"
#include "model/element.h"
#include "model/fa.h"
#include "model/schuljahr.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "model/vertretungsdienste.h"
#include "report/zeichenflaeche.h"
#include "timetable/stp.h"
#include "timetable/stphtml.h"
#include "timetable/stplayout.h"
#include "timetable/stpzeichenoptionen.h"
#include "timetable/stpziehen.h"
#include "timetable/stpzelle.h"

namespace {

int ZeichnenMass(int layoutWert, int formatWert) { return layoutWert > 1 ? layoutWert : std::max(1, formatWert); }

}  // namespace

CStpZeichner::CStpZeichner(CStp& stp, CStpLayout& layout, CZeichenflaeche& flaeche)
    : m_Stp(stp), m_Layout(layout), m_Flaeche(flaeche), m_nW1(std::max(1, CZeichenMittel::Get().W1()))
{
}

bool CStpZeichner::Drucken() const { return (m_Layout.m_nFlags & CStpLayout::kDrucken) != 0; }

bool CStpZeichner::ZeitQuer() const { return (m_Layout.m_nFlags & CStpLayout::kZeitQuer) != 0; }

// ---- Whole drawing --------------------------------------------------------------

bool CStpZeichner::DrawStp()
{
    m_Stp.SelectFonts(m_Flaeche);
    m_Stp.MeasureKopf(m_Flaeche);
    // A heading or row that had to grow for its fonts is drawn with its new
    // size outside printing; the window fits the layout again after it
    // painted.
    if (!Drucken() && !m_bBild) m_Layout.TakeGrownMeasures(m_Stp);
    m_Layout.m_pKontext = &m_Flaeche;
    m_Layout.Fill();
    m_Layout.SammleLeereZeilen();
    bool gezeigt = DrawAll();
    if (!gezeigt && m_Layout.m_nElementOffset != 0) {
        m_Layout.m_nElementOffset = 0;
        gezeigt = DrawAll();
    }
    return gezeigt;
}

bool CStpZeichner::DrawAll()
{
    CStpEl* element = m_Layout.m_pElement;
    const CStpElEintrag eintrag = m_Layout.m_AktEintrag;
    m_bElementGezeigt = false;
    m_Layout.PrepareCells();
    m_Layout.m_apPartner.fill(nullptr);
    CalcGridRects();
    FillHeading(m_Zellen, kFuellFrei);
    if (CStpLayout::IsMinutenLayout() && m_Layout.GetMinutenSkala() != nullptr) {
        // Minute cells stand on the time axis instead of in period rows.
        CalcMinuteGridRects();
        FillHeading(m_Zellen, kFuellFrei);
        DrawMinuteCells();
        DrawMinuteScale();
        m_Layout.m_pElement = element;
        m_Layout.m_AktEintrag = eintrag;
        return m_bElementGezeigt;
    }
    DrawCells(1);
    DrawGrid();
    DrawCells(2);
    if (m_bHatMarkierte && (m_Layout.m_nFlags & CStpLayout::kHtml) == 0) {
        m_bZweiterDurchgang = true;
        DrawCells(1);
        m_bZweiterDurchgang = false;
    }
    DrawBreakRows();
    DrawDateTexts();
    if (m_Layout.GetLayoutCode() >= 20) {
        m_Layout.m_pElement = element;
        m_Layout.m_AktEintrag = eintrag;
    }
    return m_bElementGezeigt;
}

// ---- Geometry ----------------------------------------------------------------------

bool CStpZeichner::ZeilenBlockStart(int l) const
{
    return l > 1 && m_Layout.StartsBlock(CStpZelle::kRichtung1, m_Layout.m_nErsteZeile + l - 1);
}

bool CStpZeichner::SpaltenBlockStart(int i) const
{
    return i > 1 && m_Layout.StartsBlock(CStpZelle::kRichtung2, m_Layout.m_nErsteSpalte + i - 1);
}

int CStpZeichner::SpaltenLuecken(int bis) const
{
    int n = 0;
    for (int i = 2; i <= bis && i <= m_nSpalten; ++i) n += SpaltenBlockStart(i) ? 1 : 0;
    return n;
}

int CStpZeichner::ZeilenLuecken(int bis) const
{
    int n = 0;
    for (int l = 2; l <= bis && l <= m_nZeilen; ++l) n += ZeilenBlockStart(l) ? 1 : 0;
    return n;
}

int CStpZeichner::SpaltenX(int i) const
{
    return m_nKopfBreite + (i - 1) * m_nZellBreite + SpaltenLuecken(i) * m_nKopfBreite;
}

int CStpZeichner::ZeilenY(int l) const
{
    int weg = 0;
    for (int k = 1; k < l; ++k) weg += m_Layout.IstLeereZeile(k - 1) ? 1 : 0;
    return -(m_nKopfHoehe + (l - 1 - weg) * m_nZellHoehe + ZeilenLuecken(l) * m_nKopfHoehe);
}

void CStpZeichner::CalcGridRects()
{
    m_nKopfBreite = ZeichnenMass(m_Layout.m_nKopfBreite, m_Stp.m_nZeilenKopfBreite);
    m_nKopfHoehe = ZeichnenMass(m_Layout.m_nKopfHoehe, m_Stp.m_nKopfHoehe);
    m_nZellBreite = ZeichnenMass(m_Layout.m_nZellBreite, m_Stp.m_nSpaltenBreite);
    m_nZellHoehe = ZeichnenMass(m_Layout.m_nZellHoehe, m_Stp.m_nZeilenHoehe);
    const int restSpalten = m_Layout.m_nSpalten - m_Layout.m_nErsteSpalte + 1;
    const int restZeilen = m_Layout.m_nZeilen - m_Layout.m_nErsteZeile + 1;
    m_nSpalten = std::clamp(std::max(m_Layout.m_nSpaltenProSeite, m_Layout.m_nSpaltenTeil), 1, std::max(1, restSpalten));
    m_nZeilen = std::clamp(std::max(m_Layout.m_nZeilenProSeite, m_Layout.m_nZeilenTeil), 1, std::max(1, restZeilen));
    m_nBreite = SpaltenX(m_nSpalten + 1);
    m_nHoehe = -ZeilenY(m_nZeilen + 1);
    m_KopfZeile = {0, 0, m_nBreite, -m_nKopfHoehe};
    m_KopfSpalte = {0, -m_nKopfHoehe, m_nKopfBreite, -m_nHoehe};
    m_Zellen = {m_nKopfBreite, -m_nKopfHoehe, m_nBreite, -m_nHoehe};
    m_RandUnten = {0, -m_nHoehe, m_nBreite + m_nZellBreite + m_nW1, -m_nHoehe - m_nZellHoehe - m_nW1};
    m_RandRechts = {m_nBreite, 0, m_nBreite + m_nZellBreite + m_nW1, -m_nHoehe};
}

// ---- Grid --------------------------------------------------------------------------

const CStift& CStpZeichner::GitterStift() const
{
    const CZeichenMittel& mittel = CZeichenMittel::Get();
    return m_Stp.HatFlag(CStp::kFlachWeissGrau) ? mittel.Stift1() : mittel.Stift3();
}

void CStpZeichner::DrawGrid()
{
    const bool html = (m_Layout.m_nFlags & CStpLayout::kHtml) != 0;
    if (!html) {
        // Gap: no rule says what sets a report's "print without background",
        // so printed margins are always filled white.
        const std::uint32_t rand = Drucken() ? m_Farben.weiss : m_Farben.knopf;
        m_Flaeche.Fuellen(m_RandUnten, rand);
        m_Flaeche.Fuellen(m_RandRechts, rand);
        FillHeading(m_KopfZeile, kFuellKopf);
        FillHeading(m_KopfSpalte, kFuellKopf);
    }
    DrawColHeadingTexts(0);
    DrawRowHeadingTexts(0);

    const CStift& normal = CZeichenMittel::Get().Stift3();
    const CRect ganz{0, 0, m_nBreite, -m_nHoehe};
    m_Flaeche.Rechteck(ganz, normal);
    if (Drucken()) {
        const int d = 3 * m_nW1;
        m_Flaeche.Rechteck({ganz.left - d, ganz.top + d, ganz.right + d, ganz.bottom - d}, normal);
    }
    DrawSubHeadLine(0);
    DrawColBlockGaps();
    DrawRowLines();
    DrawColLines();
    DrawRowBlockGaps();
}

void CStpZeichner::DrawRowLine(int y, int links, int rechts) { m_Flaeche.Linie({links, y}, {rechts, y}, GitterStift()); }

void CStpZeichner::DrawColLine(int x, int oben, int unten) { m_Flaeche.Linie({x, oben}, {x, unten}, GitterStift()); }

int CStpZeichner::ZweiteKopfZeile() const
{
    int hoehe = 0;
    if (m_Layout.GetLayoutCode() == 11 && m_Stp.HatFlag(stpopt::kWochenKopf)) hoehe = m_Stp.m_nZeilenHoeheH;
    if (m_Layout.GetLayoutCode() == 20 && m_Stp.HatFlag(stpopt::kWochentagZeile)) hoehe = m_Stp.m_nZeilenHoeheF;
    return std::clamp(hoehe, 0, m_nKopfHoehe);
}

void CStpZeichner::DrawSubHeadLine(int y)
{
    const int hoehe = ZweiteKopfZeile();
    if (hoehe <= 0 || hoehe >= m_nKopfHoehe) return;
    DrawRowLine(y - hoehe, m_nKopfBreite, m_nBreite);
}

void CStpZeichner::DrawRowLines()
{
    const bool jede = m_Stp.HatFlag(CStp::kFlachWeissGrau);
    const int code = m_Layout.GetLayoutCode();
    for (int l = 1; l <= m_nZeilen; ++l) {
        if (m_Layout.IstLeereZeile(l - 1)) continue;
        const int y = ZeilenY(l);
        if (jede || l == 1) DrawRowLine(y, 0, m_nBreite);
        const int zeile = m_Layout.m_nErsteZeile + l - 1;
        std::uint8_t marke = 0;
        if (code == 11 || code == 30) marke = m_Layout.GetStundenMarke(zeile);
        else if (code == 1) marke = m_Layout.GetStundenMarke(m_Layout.FindHourIndex(m_Layout.GetSlot(zeile, m_Layout.m_nErsteSpalte)));
        // The first row of a new day gets a line across the whole table.
        if ((code == 11 || code == 30) && (marke & CStpLayout::kTagErste) != 0 && !jede && l > 1) DrawRowLine(y, 0, m_nBreite);
        if (!ZeitQuer() && m_Stp.HatFlag(CStp::kTrennlinie) && (marke & CStpLayout::kErsteNachmittag) != 0) {
            DrawRowLine(y, 0, m_nBreite);
            DrawRowLine(y - m_nW1, 0, m_nBreite);
        }
    }
    if (jede) DrawRowLine(ZeilenY(m_nZeilen + 1), 0, m_nBreite);
}

void CStpZeichner::DrawColLines()
{
    const bool jede = m_Stp.HatFlag(CStp::kFlachWeissGrau);
    const int code = m_Layout.GetLayoutCode();
    // The weekday line's boxes span their day's hours: only a day's first
    // column has its line through them.
    const int tagesZeile = code == 20 ? ZweiteKopfZeile() : 0;
    for (int i = 1; i <= m_nSpalten; ++i) {
        const int x = SpaltenX(i);
        const int spalte = m_Layout.m_nErsteSpalte + i - 1;
        std::uint8_t marke = 0;
        if (code == 20) marke = m_Layout.GetStundenMarke(spalte);
        else if (code == 10) marke = m_Layout.GetStundenMarke(m_Layout.FindHourIndex(m_Layout.GetSlot(m_Layout.m_nErsteZeile, spalte)));
        const bool tagesAnfang = i == 1 || (marke & CStpLayout::kTagErste) != 0;
        if (jede || i == 1) DrawColLine(x, tagesAnfang ? 0 : -tagesZeile, -m_nHoehe);
        if (code == 20 && (marke & CStpLayout::kTagErste) != 0 && !jede && i > 1) DrawColLine(x, 0, -m_nHoehe);
        if (ZeitQuer() && m_Stp.HatFlag(CStp::kTrennlinie) && (marke & CStpLayout::kErsteNachmittag) != 0) {
            DrawColLine(x, 0, -m_nHoehe);
            DrawColLine(x + m_nW1, 0, -m_nHoehe);
        }
    }
    if (jede) DrawColLine(SpaltenX(m_nSpalten + 1), 0, -m_nHoehe);
}

void CStpZeichner::DrawColBlockGaps()
{
    for (int i = 2; i <= m_nSpalten; ++i) {
        if (!SpaltenBlockStart(i)) continue;
        const int x = SpaltenX(i) - m_nKopfBreite;
        FillHeading({x, -m_nKopfHoehe, x + m_nKopfBreite, -m_nHoehe}, kFuellKopf);
        m_nHtmlKopfSpalte = HtmlSpalte(i) - 1;
        DrawRowHeadingTexts(x);
        m_nHtmlKopfSpalte = 1;
        DrawColLine(x, 0, -m_nHoehe);
        DrawColLine(x + m_nKopfBreite, 0, -m_nHoehe);
    }
}

void CStpZeichner::DrawRowBlockGaps()
{
    for (int l = 2; l <= m_nZeilen; ++l) {
        if (!ZeilenBlockStart(l)) continue;
        const int y = ZeilenY(l) + m_nKopfHoehe;
        FillHeading({0, y, m_nBreite, y - m_nKopfHoehe}, kFuellKopf);
        m_nHtmlKopfZeile = HtmlZeile(l) - m_Layout.GetKopfZeilen(1);
        DrawColHeadingTexts(y);
        m_nHtmlKopfZeile = 1;
        DrawSubHeadLine(y);
        DrawRowLine(y, 0, m_nBreite);
        DrawRowLine(y - m_nKopfHoehe, 0, m_nBreite);
    }
}

// ---- Cells --------------------------------------------------------------------------

void CStpZeichner::DrawCells(int pass)
{
    m_nPass = pass;
    for (int i = 1; i <= m_nSpalten; ++i) {
        for (int l = 1; l <= m_nZeilen; ++l) {
            if (m_Layout.IstLeereZeile(l - 1)) continue;
            ZelleZeichnen(i, l, pass);
        }
    }
}

void CStpZeichner::ZelleZeichnen(int i, int l, int pass)
{
    const int x = SpaltenX(i);
    const int y = ZeilenY(l);
    const CRect rechteck{x, y, x + m_nZellBreite, y - m_nZellHoehe};
    CStpZelle* zelle = m_Layout.GetVisibleCell(l, i);
    if (zelle == nullptr) return;
    // The run for the marks draws the marked cells only.
    if (m_bZweiterDurchgang && (zelle->m_nVerbund & (CStpZelle::kVerwandt | CStpZelle::kAusgewaehlt)) == 0) return;
    zelle->m_Rechteck = rechteck;
    // A covered cell's area belongs to the cell that starts its run, which
    // draws it whole; filling the covered row again would cut that cell.
    if (m_bZweiterDurchgang && zelle->IsGedeckt()) return;
    if ((zelle->m_nVerbund & CStpZelle::kVerwandt) != 0) m_bHatMarkierte = true;
    const bool html = HtmlAusgabeLaeuft() && !m_bZweiterDurchgang;
    // With the time axis doubled each part opens its own cell at its half.
    const bool doppelt = html && m_Layout.ZeilenDoppelt();
    const bool spannt = (zelle->m_nVerbund & (CStpZelle::kDecktFolgende1 | CStpZelle::kDecktFolgende2)) != 0;
    const int perioden = spannt ? std::max<int>(1, zelle->m_nSpanne) : 1;
    if (html && !doppelt) {
        HtmlZelle(HtmlZeile(l), HtmlSpalte(i));
        if (zelle->m_nSpanne > 1 && spannt) {
            HtmlSpan(zelle->m_nSpanne, (zelle->m_nVerbund & CStpZelle::kDecktFolgende2) != 0 ? 1 : 2);
        }
    }
    const int haelften = zelle->ClassifyHalves();
    const bool halb = (haelften & (CStpZelle::kHalbErste | CStpZelle::kHalbZweite)) != 0 &&
                      (haelften & CStpZelle::kHalbGanz) == 0;
    if (!halb) {
        if (doppelt) HtmlHalbZelle(l, i, 1, 2 * perioden);
        DrawCellSplit(*zelle, rechteck, pass);
        return;
    }
    if ((haelften & CStpZelle::kHalbZweite) == 0 && zelle->m_nSpanne > 1) {
        if (doppelt) HtmlHalbZelle(l, i, 1, 2 * perioden - 1);
        DrawCell(*zelle, rechteck, pass, 3);
        return;
    }
    if (!zelle->m_pZweiteHaelfte) {
        zelle->m_pZweiteHaelfte = std::make_unique<CStpZelle>();
        zelle->m_pErsteHaelfte = std::make_unique<CStpZelle>();
    }
    // The half cells keep the footnote numbers the layout gave them.
    const std::uint16_t zweiteFussnote = zelle->m_pZweiteHaelfte->m_nFussnote;
    const std::uint16_t ersteFussnote = zelle->m_pErsteHaelfte->m_nFussnote;
    zelle->m_pZweiteHaelfte->CopyHalf(*zelle, CStpZelle::kNurZweite);
    zelle->m_pErsteHaelfte->CopyHalf(*zelle, CStpZelle::kNurErste);
    zelle->m_pZweiteHaelfte->m_nFussnote = zweiteFussnote;
    zelle->m_pErsteHaelfte->m_nFussnote = ersteFussnote;
    zelle->m_pZweiteHaelfte->m_nVerbund = zelle->m_nVerbund;
    zelle->m_pErsteHaelfte->m_nVerbund = zelle->m_nVerbund;
    // In HTML the halves are the cell's two parts, the first half first; with
    // the time axis doubled each half is a cell at its own half, the first
    // reaching as far as the second when they are no pair.
    if (doppelt) HtmlHalbZelle(l, i, 2, 2 * perioden - 1);
    else if (html) HtmlTeil(2, 2);
    DrawCell(*zelle->m_pZweiteHaelfte, rechteck, pass, 2);
    if (doppelt) HtmlHalbZelle(l, i, 1, zelle->CheckHalfPair() ? 1 : 2 * perioden - 1);
    else if (html) HtmlTeil(1, 2);
    DrawCell(*zelle->m_pErsteHaelfte, rechteck, pass, 1);
}

void CStpZeichner::DrawCellSplit(CStpZelle& zelle, const CRect& rechteck, int pass)
{
    const std::size_t n = zelle.m_apUnt.size();
    const bool nebeneinander = !ZeitQuer() && m_Stp.HatFlag(CStp::kKollisionenEigenesFeld) && n >= 2;
    m_Layout.m_bNebeneinander = nebeneinander;
    if (!nebeneinander) {
        zelle.m_nSplitIndex = zelle.m_nSplitAnzahl = 0;
        DrawCell(zelle, rechteck, pass, 0);
        return;
    }
    // The parts show one lesson each through the cell's part number.
    const int teile = static_cast<int>(std::min<std::size_t>(n, 3));
    const int breite = (rechteck.right - rechteck.left) / teile;
    const std::uint8_t teil = zelle.m_nTeil;
    const std::uint8_t teileVorher = zelle.m_nTeile;
    for (int k = 0; k < teile; ++k) {
        CRect stueck = rechteck;
        stueck.left = rechteck.left + k * breite;
        stueck.right = k + 1 == teile ? rechteck.right : stueck.left + breite;
        zelle.m_nSplitIndex = zelle.m_nTeil = static_cast<std::uint8_t>(k + 1);
        zelle.m_nSplitAnzahl = zelle.m_nTeile = static_cast<std::uint8_t>(teile);
        DrawCell(zelle, stueck, pass, 0);
    }
    zelle.m_nTeil = teil;
    zelle.m_nTeile = teileVorher;
    zelle.m_nSplitIndex = zelle.m_nSplitAnzahl = 0;
    zelle.m_Rechteck = rechteck;
}

void CStpZeichner::ClipToHalf(CRect& rechteck, int teil) const
{
    if (teil == 2) {
        if (ZeitQuer()) rechteck.left += m_nZellBreite / 2;
        else rechteck.top -= m_nZellHoehe / 2;
    } else if (teil == 1 || teil == 3) {
        if (ZeitQuer()) rechteck.right -= m_nZellBreite / 2;
        else rechteck.bottom += m_nZellHoehe / 2;
    }
}

void CStpZeichner::DrawCell(CStpZelle& zelle, CRect rechteck, int pass, int teil)
{
    m_Layout.m_pAktZelle = &zelle;
    const int perioden = std::max<int>(1, zelle.m_nSpanne);
    const bool quer = (zelle.m_nVerbund & CStpZelle::kDecktFolgende2) != 0;
    const bool laengs = (zelle.m_nVerbund & CStpZelle::kDecktFolgende1) != 0;
    const bool spannt = quer || laengs;
    const int halbZahl = 2 * perioden - (spannt ? 1 : 0);
    rechteck.bottom -= 1;
    if (teil != 0) {
        ClipToHalf(rechteck, teil);
        if (teil == 2 && pass == 1) {
            if (ZeitQuer()) DrawHalfLine(rechteck.left - m_nW1, rechteck);
            else DrawHalfLine(rechteck.top + m_nW1, rechteck);
        }
    }
    const bool belegt = zelle.HatUnterrichte();
    if (pass == 1) {
        FillHeading(rechteck, belegt ? kFuellBelegt : kFuellFrei);
        if (spannt && !m_bZweiterDurchgang) return;
    } else if (!spannt) {
        return;
    }
    if (zelle.IsGedeckt()) return;
    rechteck = {rechteck.left + m_nW1, rechteck.top - m_nW1, rechteck.right - m_nW1, rechteck.bottom + m_nW1};
    if (pass == 2) {
        rechteck.left += m_nW1;
        rechteck.bottom += ZeitQuer() ? m_nW1 : 2 * m_nW1;
    }
    if (!belegt && (teil != 0 || zelle.m_nSplitAnzahl != 0)) return;
    CRect textRechteck = rechteck;
    if (belegt && spannt) {
        if (quer) {
            const int mehr = (perioden - 1) * m_nZellBreite;
            rechteck.right += mehr;
            int schub = mehr / 2;
            if (halbZahl % 2 != 0) schub -= mehr / 4;
            textRechteck = {rechteck.left + schub, rechteck.top, rechteck.right, rechteck.bottom};
        } else {
            const int mehr = (perioden - 1) * m_nZellHoehe;
            rechteck.bottom -= mehr;
            int schub = mehr / 2;
            if (halbZahl % 2 != 0) schub -= mehr / 4;
            textRechteck = {rechteck.left, rechteck.top - schub, rechteck.right, rechteck.bottom};
        }
    }
    if (pass == 2 && (teil == 1 || teil == 3)) {
        if (ZeitQuer()) DrawHalfLine(rechteck.right, rechteck);
        else DrawHalfLine(rechteck.bottom, rechteck);
    }
    int zustand = kKeinZustand;
    if (!Drucken() && !m_bBild) {
        if ((zelle.m_nVerbund & CStpZelle::kAusgewaehlt) != 0) zustand = kAusgewaehlt;
        else if ((zelle.m_nVerbund & CStpZelle::kVerwandt) != 0) zustand = kMarkiert;
    }
    PaintCellRect(zelle, rechteck, zustand);
    // The fields stand a little inside the frame.
    int innen = 2;
    int seite = 0;
    if (!Drucken() && m_Layout.ZellFelder().size() == 1) {
        innen = 4;
        seite = 2;
    }
    textRechteck = {textRechteck.left + seite, textRechteck.top - innen, textRechteck.right - seite,
                    textRechteck.bottom + innen};
    if (m_Layout.DrawCellFields(m_Flaeche, textRechteck) != 0) m_bElementGezeigt = true;
}

void CStpZeichner::DrawBreakRows()
{
    if ((m_Layout.m_aKopfBits[0] & CStpLayout::kKopfPausenaufsicht) == 0 || HtmlAusgabeLaeuft()) return;
    // Only the break-supervision fields draw in a break row; they straddle
    // the top edge of their cell, between its period and the one before.
    m_Layout.m_bPausenZeile = true;
    for (int i = 1; i <= m_nSpalten; ++i) {
        for (int l = 1; l <= m_nZeilen; ++l) {
            if (m_Layout.IstLeereZeile(l - 1)) continue;
            CStpZelle* zelle = m_Layout.GetVisibleCell(l, i);
            if (zelle == nullptr) continue;
            m_Layout.m_pAktZelle = zelle;
            const int x = SpaltenX(i);
            const int y = ZeilenY(l);
            m_Layout.DrawCellFields(m_Flaeche, {x + m_nW1, y - m_nW1, x + m_nZellBreite - m_nW1, y - m_nZellHoehe + m_nW1});
        }
    }
    m_Layout.m_bPausenZeile = false;
}

void CStpZeichner::PaintCellRect(CStpZelle& zelle, const CRect& rechteck, int zustand)
{
    FillCell(zelle, rechteck, zustand);
}

std::uint32_t CStpZeichner::StilFlaeche(int stil) const
{
    return (stil & kStilWeiss) != 0 ? m_Farben.weiss : m_Farben.knopf;
}

void CStpZeichner::Kante(const CRect& r, std::uint32_t obenLinks, std::uint32_t untenRechts)
{
    CStift stift = GitterStift();
    stift.breite = m_nW1;
    stift.farbe = obenLinks;
    m_Flaeche.Linie({r.left, r.top}, {r.right, r.top}, stift);
    m_Flaeche.Linie({r.left, r.top}, {r.left, r.bottom}, stift);
    stift.farbe = untenRechts;
    m_Flaeche.Linie({r.left, r.bottom}, {r.right, r.bottom}, stift);
    m_Flaeche.Linie({r.right, r.top}, {r.right, r.bottom}, stift);
}

bool CStpZeichner::GeaenderteZelleFaerben(const CStpZelle& zelle, bool ziehen) const
{
    if (ziehen || (zelle.m_nZustand & CStpZelle::kAenderung) == 0 || !m_Stp.HatFlag(CStp::kGeaendertRot) ||
        IstVertretungAktiv()) {
        return false;
    }
    const CStpZiehZustand* zug = m_Layout.GetZiehen();
    if (zug == nullptr || zug->pGrid == nullptr) return false;
    const CPDlgSpalte* aktuell = zug->pGrid->GetSpalte(zug->pGrid->m_nAktStunde);
    return aktuell != nullptr && !aktuell->IstMoeglich();
}

void CStpZeichner::FillCell(CStpZelle& zelle, const CRect& rechteck, int zustand)
{
    const bool belegt = zelle.HatUnterrichte();
    const int stil = belegt ? m_Stp.m_nBelegtStil : m_Stp.m_nFreiStil;
    zelle.m_bEigeneFarbe = false;
    zelle.m_nVordergrund = m_Farben.text;
    zelle.m_nHintergrund = m_Farben.zelle;
    // During a drag the planning grid's marks of the cell's slot colour the
    // possible targets.
    const CStpZiehZustand* zug = m_Layout.GetZiehen();
    const bool ziehen = zug != nullptr && zug->bZiehen && zug->pGrid != nullptr;
    if (const CPDlgSpalte* spalte = ziehen ? zug->pGrid->GetSpalte(zelle.m_nStunde) : nullptr;
        spalte != nullptr && (spalte->IstMoeglich() || spalte->IstTausch())) {
        zelle.m_bEigeneFarbe = true;
        zelle.m_nHintergrund = spalte->IstVerdraengung() ? m_Farben.verdraengt : m_Farben.ziel;
    }
    if (belegt && !ziehen && !(Drucken() && m_Stp.HatFlag(stpopt::kSchwarzWeiss))) {
        // The colours of the lesson's subject when it has its own.
        const std::size_t index = zelle.m_nSplitIndex > 0 ? zelle.m_nSplitIndex - 1U : 0U;
        const CUnt* unt = zelle.m_apUnt[std::min(index, zelle.m_apUnt.size() - 1)];
        const CElement* farbElement = unt != nullptr ? unt->GetFa(1) : nullptr;
        if (farbElement != nullptr && (farbElement->m_nFlags1 & CElement::kEigeneFarben) != 0) {
            zelle.m_bEigeneFarbe = true;
            zelle.m_nVordergrund = farbElement->m_nVordergrund;
            zelle.m_nHintergrund = farbElement->m_nHintergrund;
        }
    }
    // A cell the comparison marks as changed, when the format shows changes
    // in colour, takes the changed-cell colours while the hidden planning
    // grid has a current column that is no target; its fields draw the
    // change marks (stpfelder_zeichnen.cpp).
    if (GeaenderteZelleFaerben(zelle, ziehen)) {
        zelle.m_nVordergrund = m_Farben.geaendertText;
        zelle.m_nHintergrund = m_Farben.geaendertGrund;
        if (zustand == kKeinZustand) zelle.m_bEigeneFarbe = true;
    }
    if (zustand == kAusgewaehlt) zelle.m_nHintergrund = m_Farben.ausgewaehlt;
    else if (zustand == kMarkiert) zelle.m_nHintergrund = m_Farben.markiert;
    else if (!zelle.m_bEigeneFarbe) zelle.m_nHintergrund = StilFlaeche(stil);
    m_Flaeche.Fuellen(rechteck, zelle.m_nHintergrund);

    if ((stil & (kStilErhaben | kStilVertieft | kStilFlach)) == 0) return;
    if (!Drucken()) {
        if (zustand == kAusgewaehlt) Kante(rechteck, m_Farben.schatten, m_Farben.hell);
        else if (zustand == kMarkiert) Kante(rechteck, m_Farben.hell, m_Farben.schatten);
        else {
            // Etched: a shadow line with a highlight line just inside it.
            Kante(rechteck, m_Farben.schatten, m_Farben.hell);
            Kante({rechteck.left + m_nW1, rechteck.top - m_nW1, rechteck.right - m_nW1, rechteck.bottom + m_nW1},
                  m_Farben.hell, m_Farben.schatten);
        }
        return;
    }
    CRect r = rechteck;
    r.top -= 1;
    r.bottom += 1;
    if ((stil & kStilErhaben) != 0) {
        r.left += 1;
        Kante(r, m_Farben.hell, m_Farben.dunkel);
    } else if ((stil & kStilVertieft) != 0) {
        Kante(r, m_Farben.dunkel, m_Farben.hell);
    } else {
        Kante(r, m_Farben.dunkel, m_Farben.dunkel);
    }
}

void CStpZeichner::FillHeading(const CRect& rechteck, int art)
{
    if (m_nPass == 2 || (m_Layout.m_nFlags & CStpLayout::kHtml) != 0) return;
    std::uint32_t farbe = m_Farben.knopf;
    switch (art) {
    case kFuellWeiss: farbe = m_Farben.weiss; break;
    case kFuellFrei: farbe = StilFlaeche(m_Stp.m_nFreiStil); break;
    case kFuellKopf: farbe = StilFlaeche(m_Stp.m_nKopfStil); break;
    case kFuellBelegt: farbe = StilFlaeche(m_Stp.m_nBelegtStil); break;
    default: break;
    }
    m_Flaeche.Fuellen(rechteck, farbe);
}

void CStpZeichner::DrawHalfLine(int position, const CRect& rechteck)
{
    const auto ohneKante = [](int stil) { return (stil & (kStilWeiss | kStilGrau)) != 0; };
    if (!ohneKante(m_Stp.m_nBelegtStil) && !ohneKante(m_Stp.m_nFreiStil)) return;
    const CStift& stift = CZeichenMittel::Get().Stift3();
    if (ZeitQuer()) m_Flaeche.Linie({position, rechteck.top}, {position, rechteck.bottom}, stift);
    else m_Flaeche.Linie({rechteck.left, position}, {rechteck.right, position}, stift);
}

// ---- Date texts -----------------------------------------------------------------------

void CStpZeichner::DrawDateTexts()
{
    if ((m_Layout.m_nFlags & CStpLayout::kWochenModus) == 0) return;
    const auto text = [this](const CDatum& datum) { return m_Layout.GetDateText(datum.GetTag()); };
    CSchrift schrift = m_Stp.m_aSchriften[CStp::kBasisSchrift];
    if (!ZeitQuer()) schrift.SetFlag(CSchrift::kVertikal, !schrift.HasFlag(CSchrift::kVertikal));
    const bool laengs = !ZeitQuer();
    const int aussen = laengs ? m_nSpalten : m_nZeilen;
    const int innen = laengs ? m_nZeilen : m_nSpalten;
    for (int a = 1; a <= aussen; ++a) {
        int b = 1;
        while (b <= innen) {
            CStpZelle* erste = laengs ? m_Layout.GetVisibleCell(b, a) : m_Layout.GetVisibleCell(a, b);
            if (erste == nullptr || erste->m_Datum.IsEmpty()) {
                ++b;
                continue;
            }
            const int tag = erste->m_Datum.GetTag();
            int ende = b;
            while (ende + 1 <= innen) {
                CStpZelle* naechste = laengs ? m_Layout.GetVisibleCell(ende + 1, a) : m_Layout.GetVisibleCell(a, ende + 1);
                const bool block = laengs ? ZeilenBlockStart(ende + 1) : SpaltenBlockStart(ende + 1);
                if (naechste == nullptr || naechste->m_Datum.GetTag() != tag || block) break;
                ++ende;
            }
            const std::string inhalt = text(erste->m_Datum);
            if (!inhalt.empty() && HtmlAusgabeLaeuft()) {
                // The run's cell carries the text, its blanks as line breaks.
                HtmlZelle(laengs ? HtmlZeile(b) : HtmlZeile(a), laengs ? HtmlSpalte(a) : HtmlSpalte(b));
                HtmlSpan((ende - b + 1) * (m_Layout.ZeilenDoppelt() ? 2 : 1), laengs ? 2 : 1);
                HtmlZelleSchreiben(schrift, inhalt, 0, 0, nullptr, kHtmlLeerUmbruch);
            } else if (!inhalt.empty()) {
                CRect box = laengs ? CRect{SpaltenX(a), ZeilenY(b), SpaltenX(a) + m_nZellBreite, ZeilenY(ende) - m_nZellHoehe}
                                   : CRect{SpaltenX(b), ZeilenY(a), SpaltenX(ende) + m_nZellBreite, ZeilenY(a) - m_nZellHoehe};
                box.left = std::max(box.left, m_nKopfBreite);
                box.top = std::min(box.top, -m_nKopfHoehe);
                m_Flaeche.Fuellen(box, m_Farben.weiss);
                schrift.DrawText(m_Flaeche, box, inhalt, CSchrift::kDtSchwarz | CSchrift::kDtVertikalZentriert | CSchrift::kDtZentriert);
            }
            b = ende + 1;
        }
    }
}
