#include "model/klale.h"

#include "model/lesezustand.h"

CKlaLe::CKlaLe() { CKlaLe::Reset(); }

void CKlaLe::Reset() {}

void CKlaLe::ReadRecord(std::string_view line)
{
    TheLeseZustand().m_pKlaLe = this;
    CStpEl::ReadRecord(line);
}
