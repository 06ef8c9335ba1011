#include "model/sttafel.h"

#include "model/lesezustand.h"

CStTafel::CStTafel() { CStTafel::Reset(); }

void CStTafel::Reset() { m_cArt = 'S'; }

void CStTafel::ReadRecord(std::string_view line)
{
    TheLeseZustand().m_pStTafel = this;
    CElement::ReadRecord(line);
}
