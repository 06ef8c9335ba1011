#include "database/dbelement.h"

#include <utility>

CDbElement::CDbElement() { SpaltenSetzen(); }

CDbElement::CDbElement(std::string dsn, CDatabase* db) : CDbElement0(std::move(dsn), db) { SpaltenSetzen(); }

void CDbElement::SpaltenSetzen()
{
    m_bName = true;
    m_bLongname = true;
    CountFields();
}

CDbElement1::CDbElement1() { SpaltenSetzen(); }

CDbElement1::CDbElement1(std::string dsn, CDatabase* db) : CDbElement(std::move(dsn), db) { SpaltenSetzen(); }

void CDbElement1::SpaltenSetzen()
{
    m_bText = true;
    m_bStatistics = true;
    m_bFlags = true;
    m_bROOM_ID = true;
    m_bDESCRIPTION_ID = true;
    m_bColor = true;
    m_bFactor = true;
    m_bForeignData = true;
    m_bForeignKey = true;
    CountFields();
}
