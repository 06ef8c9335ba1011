// The "Alle Stammdaten" window's descriptor.

#include "document/fenster_stammdat.h"

#include "document/fensterliste.h"
#include "document/fenstertypen.h"

namespace {

CSchrift DruckSchriftStandard()
{
    CSchrift schrift;
    schrift.m_nGroesse = CFensterStammdat::kDruckSchriftGroesse;
    return schrift;
}

}  // namespace

CFensterStammdat::CFensterStammdat() : CDruckFenster("ME", 'M', DruckSchriftStandard())
{
    m_nX = kStandardX;
    m_nY = kStandardY;
    m_nBreite = kStandardBreite;
    m_nHoehe = kStandardHoehe;
    m_aPane[0] = kStandardPane;
    GrundstellungMerken();
}

void CFensterStammdat::Open(int option)
{
    m_nOption = static_cast<std::uint32_t>(option);
    CStatischesFenster::Open(option);
}

void CFensterStammdat::Grundstellung()
{
    CDruckFenster::Grundstellung();
    m_nOption = 0;
}

CFensterStammdat& TheStammdatFenster()
{
    return static_cast<CFensterStammdat&>(*FindStatischesFenster(FensterTyp("ME")));
}
