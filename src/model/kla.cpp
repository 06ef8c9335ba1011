#include "model/kla.h"

#include "model/lesezustand.h"

CKla::CKla() { CKla::Reset(); }

void CKla::Reset() { m_cArt = 'K'; }

void CKla::ReadRecord(std::string_view line)
{
    TheLeseZustand().m_pKla = this;
    CKlaLe::ReadRecord(line);
}
