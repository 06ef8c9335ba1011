#include "model/opteinstellungen.h"

#include "model/gewichtwerte.h"

COptEinstellungen& TheOptEinstellungen()
{
    static COptEinstellungen einstellungen;
    return einstellungen;
}

void COptEinstellungen::ApplyGewichtung(CGewichtWerte& werte) const { werte.AusText(m_strGewichte); }
