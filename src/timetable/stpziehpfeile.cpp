#include "timetable/stpziehpfeile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "base/zeichenmittel.h"
#include "model/verschiebung.h"
#include "report/zeichenflaeche.h"
#include "timetable/stplayout.h"

namespace {

constexpr std::uint32_t kPfeilRot = 0x0000FF;  // RGB 255, 0, 0 as 0x00bbggrr
constexpr int kPfeilKuerzung = 6;
constexpr int kPfeilSpitze = 15;

int PfeilRichtung(int wert) { return (wert > 0) - (wert < 0); }

// The centre of the visible cell (row, column) in logical units.
CPoint PfeilZellMitte(const CStpLayout& layout, int zeile, int spalte)
{
    return {layout.m_nKopfBreite + layout.m_nZellBreite * (spalte - 1) + layout.m_nZellBreite / 2,
            -layout.m_nZellHoehe / 2 - layout.m_nZellHoehe * (zeile - 1) - layout.m_nKopfHoehe};
}

}  // namespace

void ShortenArrowLine(CPoint& von, CPoint& bis, int um)
{
    const int dx = bis.x - von.x;
    const int dy = bis.y - von.y;
    const double laenge = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    if (laenge <= 0.0) return;
    const int sx = static_cast<int>((um * std::abs(dx) * 100 + 50) / laenge) / 100;
    const int sy = static_cast<int>((um * std::abs(dy) * 100 + 50) / laenge) / 100;
    von.x += PfeilRichtung(dx) * sx;
    von.y += PfeilRichtung(dy) * sy;
    bis.x -= PfeilRichtung(dx) * sx;
    bis.y -= PfeilRichtung(dy) * sy;
}

void DrawArrow(CZeichenflaeche& flaeche, CPoint von, CPoint bis)
{
    ShortenArrowLine(von, bis, kPfeilKuerzung);
    CPoint basisAnfang = von;
    CPoint basis = bis;
    ShortenArrowLine(basisAnfang, basis, kPfeilSpitze);
    const CPoint ende = bis;
    const int hx = (std::abs(ende.x - basis.x) + 3) / 6;
    const int hy = (std::abs(ende.y - basis.y) + 3) / 6;
    CPoint seite1{basis.x - hy, basis.y - hx};
    CPoint seite2{basis.x + hy, basis.y + hx};
    if ((ende.x < basis.x && ende.y < basis.y) || (ende.x >= basis.x && ende.y >= basis.y)) {
        std::swap(seite1.y, seite2.y);
    }
    const CZeichenMittel& mittel = CZeichenMittel::Get();
    const CStift schaft{CStift::Art::Durchgehend, std::max(1, mittel.W1()), kPfeilRot};
    flaeche.Linie(von, basis, schaft);
    flaeche.Linie(ende, seite1, schaft);
    flaeche.Linie(seite1, seite2, schaft);
    flaeche.Linie(seite2, ende, schaft);
    flaeche.Linie(ende, basis, schaft);
    const CStift umriss{CStift::Art::Durchgehend, std::max(1, mittel.W2()), kPfeilRot};
    flaeche.Linie(ende, seite1, umriss);
    flaeche.Linie(seite1, seite2, umriss);
    flaeche.Linie(seite2, ende, umriss);
}

bool DrawMoveArrow(const CStpLayout& layout, CZeichenflaeche& flaeche, const CStpVerschiebung& zug)
{
    int vonZeile = 0;
    int vonSpalte = 0;
    int nachZeile = 0;
    int nachSpalte = 0;
    if (!layout.FindSlotCell(zug.nVon, vonZeile, vonSpalte) || !layout.FindSlotCell(zug.nNach, nachZeile, nachSpalte)) {
        return false;
    }
    DrawArrow(flaeche, PfeilZellMitte(layout, vonZeile, vonSpalte), PfeilZellMitte(layout, nachZeile, nachSpalte));
    return true;
}

void DrawMoveArrowList(const CStpLayout& layout, CZeichenflaeche& flaeche, int liste)
{
    for (const CStpVerschiebung& zug : VerschiebungsAnzeige().Liste(static_cast<std::size_t>(liste))) {
        if (std::find(zug.apElemente.begin(), zug.apElemente.end(), layout.m_pElement) != zug.apElemente.end()) {
            DrawMoveArrow(layout, flaeche, zug);
        }
    }
}

void DrawMoveArrows(const CStpLayout& layout, CZeichenflaeche& flaeche)
{
    if (layout.GetLayoutCode() > 10) return;
    DrawMoveArrowList(layout, flaeche, 0);
    DrawMoveArrowList(layout, flaeche, 1);
}
