#include "model/beschreibung.h"

#include "model/lesezustand.h"

CBeschreibung::CBeschreibung() { CBeschreibung::Reset(); }

void CBeschreibung::Reset() { m_cArt = '='; }

void CBeschreibung::ReadRecord(std::string_view line)
{
    TheLeseZustand().m_pBeschreibung = this;
    CElement::ReadRecord(line);
}
