#include "model/fa.h"

#include "model/lesezustand.h"

CFa::CFa() { CFa::Reset(); }

void CFa::Reset() { m_cArt = 'F'; }

void CFa::ReadRecord(std::string_view line)
{
    TheLeseZustand().m_pFa = this;
    CElement::ReadRecord(line);
}
