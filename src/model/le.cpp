#include "model/le.h"

#include "model/lesezustand.h"

CLe::CLe() { CLe::Reset(); }

void CLe::Reset() { m_cArt = 'L'; }

void CLe::ReadRecord(std::string_view line)
{
    TheLeseZustand().m_pLe = this;
    CKlaLe::ReadRecord(line);
}
