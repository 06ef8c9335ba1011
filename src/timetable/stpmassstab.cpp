#include "timetable/stpmassstab.h"

#include <algorithm>

#include "base/schrift.h"

CStpMassstabFlaeche::CStpMassstabFlaeche(CZeichenflaeche& ziel, int prozent)
    : m_Ziel(ziel), m_nProzent(std::max(prozent, 1)), m_Anker(ziel.GetUrsprung()), m_Ursprung(m_Anker)
{
}

// The target keeps its origin as it was.
CStpMassstabFlaeche::~CStpMassstabFlaeche() { m_Ziel.SetUrsprung(m_Anker); }

int CStpMassstabFlaeche::Gross(int laenge) const { return laenge * m_nProzent / 100; }

CPoint CStpMassstabFlaeche::Punkt(CPoint punkt) const
{
    return {Gross(m_Ursprung.x - m_Anker.x + punkt.x), Gross(m_Ursprung.y - m_Anker.y + punkt.y)};
}

CRect CStpMassstabFlaeche::Feld(const CRect& rechteck) const
{
    const CPoint links = Punkt({rechteck.left, rechteck.top});
    const CPoint rechts = Punkt({rechteck.right, rechteck.bottom});
    return {links.x, links.y, rechts.x, rechts.y};
}

CStift CStpMassstabFlaeche::Stift(const CStift& stift) const
{
    CStift gross = stift;
    gross.breite = std::max(Gross(stift.breite), stift.breite);
    return gross;
}

void CStpMassstabFlaeche::Text(const CSchrift& schrift, CPoint bezug, bool grundlinie, const CRect& clip,
                               std::uint32_t farbe, std::string_view text)
{
    CSchrift gross = schrift;
    gross.CopyScaled(schrift, m_nProzent);
    m_Ziel.Text(gross, Punkt(bezug), grundlinie, Feld(clip), farbe, text);
}

void CStpMassstabFlaeche::Fuellen(const CRect& rechteck, std::uint32_t farbe)
{
    if (!m_Grenze) {
        m_Ziel.Fuellen(Feld(rechteck), farbe);
        return;
    }
    // Both in the drawing's units from the starting origin; y grows upwards.
    const int dx = m_Ursprung.x - m_Anker.x;
    const int dy = m_Ursprung.y - m_Anker.y;
    const int links = std::max(std::min(rechteck.left, rechteck.right) + dx, m_Grenze->left);
    const int rechts = std::min(std::max(rechteck.left, rechteck.right) + dx, m_Grenze->right);
    const int oben = std::min(std::max(rechteck.top, rechteck.bottom) + dy, m_Grenze->top);
    const int unten = std::max(std::min(rechteck.top, rechteck.bottom) + dy, m_Grenze->bottom);
    if (links >= rechts || unten >= oben) return;
    m_Ziel.Fuellen(Feld({links - dx, oben - dy, rechts - dx, unten - dy}), farbe);
}

void CStpMassstabFlaeche::Rahmen(const CRect& rechteck, int stiftBreite)
{
    m_Ziel.Rahmen(Feld(rechteck), std::max(Gross(stiftBreite), stiftBreite));
}

void CStpMassstabFlaeche::Linie(CPoint von, CPoint bis, const CStift& stift)
{
    m_Ziel.Linie(Punkt(von), Punkt(bis), Stift(stift));
}

void CStpMassstabFlaeche::Rechteck(const CRect& rechteck, const CStift& stift)
{
    m_Ziel.Rechteck(Feld(rechteck), Stift(stift));
}
