// Where the drawn grid lands in the HTML table: a heading row and column,
// one table row per drawn row and one column per drawn column, and a
// heading row (column) more before each row (column) block.
#include "timetable/stplayout.h"
#include "timetable/stpzeichnen.h"

int CStpZeichner::HtmlZeile(int l) const
{
    int weg = 0;
    for (int k = 1; k < l; ++k) weg += m_Layout.IstLeereZeile(k - 1) ? 1 : 0;
    return m_Layout.GetKopfZeilen(0) + (l - weg) + ZeilenLuecken(l) * m_Layout.GetKopfZeilen(1);
}

int CStpZeichner::HtmlSpalte(int i) const { return m_Layout.GetZeilenFaktor(0) + i + SpaltenLuecken(i); }
