#include "model/raum.h"

#include "model/lesezustand.h"

CRaum::CRaum() { CRaum::Reset(); }

void CRaum::Reset() { m_cArt = 'R'; }

void CRaum::ReadRecord(std::string_view line)
{
    TheLeseZustand().m_pRaum = this;
    CStpEl::ReadRecord(line);
}
