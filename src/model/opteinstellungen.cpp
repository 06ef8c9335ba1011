#include "model/opteinstellungen.h"

#include "model/gewichtwerte.h"
#include "model/schule.h"

COptEinstellungen& TheOptEinstellungen() { return TheSchule().Teil<COptEinstellungen>(); }

void COptEinstellungen::ApplyGewichtung(CGewichtWerte& werte) const { werte.AusText(m_strGewichte); }
