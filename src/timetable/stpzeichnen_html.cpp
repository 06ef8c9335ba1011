// Where the drawn grid lands in the HTML table: a heading row and column,
// one table row per drawn row and one column per drawn column, and a
// heading row (column) more before each row (column) block. With the time
// axis doubled a period takes two table rows (time down) or columns (time
// across), its first half first.
#include "timetable/stphtml.h"
#include "timetable/stplayout.h"
#include "timetable/stpzeichnen.h"

bool CStpZeichner::HtmlZeilenDoppelt() const { return m_Layout.GetZeilenFaktor(0) == 2; }

bool CStpZeichner::HtmlSpaltenDoppelt() const { return ZeitQuer() && m_Layout.ZeilenDoppelt(); }

int CStpZeichner::HtmlZeile(int l, int haelfte) const
{
    int weg = 0;
    for (int k = 1; k < l; ++k) weg += m_Layout.IstLeereZeile(k - 1) ? 1 : 0;
    const int zeile = HtmlZeilenDoppelt() ? 2 * (l - weg) - 2 + haelfte : l - weg;
    return m_Layout.GetKopfZeilen(0) + zeile + ZeilenLuecken(l) * m_Layout.GetKopfZeilen(1);
}

int CStpZeichner::HtmlSpalte(int i, int haelfte) const
{
    const int spalte = HtmlSpaltenDoppelt() ? 2 * i - 2 + haelfte : i;
    return m_Layout.GetZeilenFaktor(0) + spalte + SpaltenLuecken(i);
}

void CStpZeichner::HtmlHalbZelle(int l, int i, int haelfte, int halbe) const
{
    HtmlZelle(HtmlZeile(l, haelfte), HtmlSpalte(i, haelfte));
    HtmlSpan(halbe, ZeitQuer() ? 1 : 2);
}

int CStpZeichner::HtmlKopfZeilen() const { return m_Layout.GetKopfZeilen(m_nHtmlKopfZeile == 1 ? 0 : 1); }
