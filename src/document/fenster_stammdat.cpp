// The "Alle Stammdaten" window's descriptor: its fonts and page layout.

#include "document/fenster_stammdat.h"

#include "base/ascizeilen.h"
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

CFensterStammdat::CFensterStammdat() : CStatischesFenster("ME", 'M', Saetze::Haupt), m_DruckSchrift(DruckSchriftStandard())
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

void CFensterStammdat::ReadGruppenSatz(std::string_view line)
{
    if (line.starts_with("0D")) {
        m_nSchriften = 0;
        if (line.size() > 3 && line[3] == ' ') ReadMainRecord(line);
    } else if (line.starts_with("Ft")) {
        (m_nSchriften++ == 0 ? m_Schrift2 : m_DruckSchrift).ReadRecord(line);
    } else if (line.starts_with("DR")) {
        m_Layout.ReadRecord(line);
    } else {
        KeepRecord(line);
    }
}

void CFensterStammdat::WriteRecords(CAsciZeilen& zeilen)
{
    if (IstGrundstellung()) return;
    CStatischesFenster::WriteRecords(zeilen);
    m_Schrift2.WriteRecord(zeilen);
    m_DruckSchrift.WriteRecord(zeilen);
    m_Layout.WriteRecord(zeilen);
}

void CFensterStammdat::Grundstellung()
{
    CStatischesFenster::Grundstellung();
    m_Layout = CSeitenLayout();
    m_DruckSchrift = DruckSchriftStandard();
    m_Schrift2 = CSchrift();
    m_nOption = 0;
    m_nSchriften = 0;
}

bool CFensterStammdat::IstGrundstellung() const
{
    const CSchrift schrift;
    const CSchrift druck = DruckSchriftStandard();
    return CStatischesFenster::IstGrundstellung() && m_Schrift2.IsEqual(&schrift) && m_DruckSchrift.IsEqual(&druck) &&
           m_Layout.RecordText() == CSeitenLayout().RecordText();
}

CFensterStammdat& TheStammdatFenster()
{
    return static_cast<CFensterStammdat&>(*FindStatischesFenster(FensterTyp("ME")));
}
