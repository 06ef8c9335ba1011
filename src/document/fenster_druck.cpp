// A printing list window's descriptor: its fonts and page layout.

#include "document/fenster_druck.h"

#include "base/ascizeilen.h"

namespace {

CSchrift DruckSchriftStandard()
{
    CSchrift schrift;
    schrift.m_nGroesse = CDruckFenster::kDruckSchriftGroesse;
    return schrift;
}

}  // namespace

CDruckFenster::CDruckFenster(std::string_view typ, char buchstabe, const SGrundmasse& masse)
    : CStatischesFenster(typ, buchstabe, Saetze::Haupt), m_DruckSchrift(DruckSchriftStandard())
{
    m_nX = masse.x;
    m_nY = masse.y;
    m_nBreite = masse.breite;
    m_nHoehe = masse.hoehe;
    m_aPane[0] = masse.pane;
    GrundstellungMerken();
}

void CDruckFenster::Open(int option)
{
    m_nOption = static_cast<std::uint32_t>(option);
    CStatischesFenster::Open(option);
}

void CDruckFenster::ReadGruppenSatz(std::string_view line)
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

void CDruckFenster::WriteRecords(CAsciZeilen& zeilen)
{
    if (IstGrundstellung()) return;
    CStatischesFenster::WriteRecords(zeilen);
    m_Schrift2.WriteRecord(zeilen);
    m_DruckSchrift.WriteRecord(zeilen);
    m_Layout.WriteRecord(zeilen);
}

void CDruckFenster::Grundstellung()
{
    CStatischesFenster::Grundstellung();
    m_Layout = CSeitenLayout();
    m_DruckSchrift = DruckSchriftStandard();
    m_Schrift2 = CSchrift();
    m_nOption = 0;
    m_nSchriften = 0;
}

bool CDruckFenster::IstGrundstellung() const
{
    const CSchrift schrift;
    const CSchrift druck = DruckSchriftStandard();
    return CStatischesFenster::IstGrundstellung() && m_Schrift2.IsEqual(&schrift) && m_DruckSchrift.IsEqual(&druck) &&
           m_Layout.RecordText() == CSeitenLayout().RecordText();
}
