#include "model/abt.h"

#include "model/difdatei.h"

CAbt::CAbt() { CAbt::Reset(); }

void CAbt::Reset() { m_cArt = 'M'; }

void CAbt::WriteDif(IDifDatei& datei) const
{
    CElement::WriteDif(datei);
    datei.WriteLine();
}

void CAbt::ReadDifExtra(IDifDatei& datei) { datei.GetText(2, m_strLangname); }
