#include "model/gang.h"

#include "model/lesezustand.h"

CGang::CGang() { CGang::Reset(); }

void CGang::Reset() { m_cArt = 'H'; }

void CGang::ReadRecord(std::string_view line)
{
    TheLeseZustand().m_pGang = this;
    CElement::ReadRecord(line);
}
