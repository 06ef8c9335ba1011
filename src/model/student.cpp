#include "model/student.h"

#include "model/lesezustand.h"

CStudent::CStudent() { CStudent::Reset(); }

CStudent::~CStudent() { ClearWahlen(5); }

void CStudent::Reset() { m_cArt = 'T'; }

void CStudent::ReadRecord(std::string_view line)
{
    TheLeseZustand().m_pStudent = this;
    CKla::ReadRecord(line);
}

void CStudent::ClearWahlen(int /*flags*/)
{
    m_apWahlenPerioden.clear();
    m_apWahlen.clear();
}
