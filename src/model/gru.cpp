#include "model/gru.h"

#include "model/lesezustand.h"

CGru::CGru() { CGru::Reset(); }

void CGru::Reset() { m_cArt = 'G'; }

void CGru::ReadRecord(std::string_view line)
{
    TheLeseZustand().m_pGru = this;
    CElement::ReadRecord(line);
}
