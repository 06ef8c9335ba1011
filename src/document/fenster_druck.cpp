// The descriptor of a window with two fonts and a page layout behind its
// main record.

#include "document/fenster_druck.h"

#include "base/ascizeilen.h"
#include "model/fensterspalten.h"

CDruckFenster::CDruckFenster(std::string_view typ, char buchstabe, const CSchrift& schrift2)
    : CStatischesFenster(typ, buchstabe, Saetze::Haupt), m_Schrift2(schrift2), m_Schrift2Vorgabe(schrift2)
{
}

bool CDruckFenster::ReadGruppenSatz(std::string_view line)
{
    if (line.starts_with("0D")) {
        m_nSchriften = 0;
        if (line.size() > 3 && line[3] == ' ') {
            ReadMainRecord(line);
        } else {
            ReadZusatzSatz(line);
        }
    } else if (line.starts_with("Ft")) {
        (m_nSchriften++ == 0 ? m_Schrift1 : m_Schrift2).ReadRecord(line);
    } else if (line.starts_with("DR")) {
        m_Layout.ReadRecord(line);
    } else {
        KeepRecord(line);
    }
    return true;
}

void CDruckFenster::WriteRecords(CAsciZeilen& zeilen)
{
    if (IstGrundstellung()) return;
    CStatischesFenster::WriteRecords(zeilen);
    m_Schrift1.WriteRecord(zeilen);
    m_Schrift2.WriteRecord(zeilen);
    m_Layout.WriteRecord(zeilen);
}

void CDruckFenster::Grundstellung()
{
    CStatischesFenster::Grundstellung();
    m_Schrift1 = CSchrift();
    m_Schrift2 = m_Schrift2Vorgabe;
    m_Layout = CSeitenLayout();
    m_nSchriften = 0;
}

bool CDruckFenster::IstGrundstellung() const
{
    const CSchrift schrift;
    return CStatischesFenster::IstGrundstellung() && m_Schrift1.IsEqual(&schrift) &&
           m_Schrift2.IsEqual(&m_Schrift2Vorgabe) && m_Layout.RecordText() == CSeitenLayout().RecordText();
}

namespace {

CSchrift ListenDruckSchrift()
{
    CSchrift schrift;
    schrift.m_nGroesse = CListenDruckFenster::kDruckSchriftGroesse;
    return schrift;
}

}  // namespace

CListenDruckFenster::CListenDruckFenster(std::string_view typ, char buchstabe, const SGrundmasse& masse)
    : CDruckFenster(typ, buchstabe, ListenDruckSchrift())
{
    m_nX = masse.x;
    m_nY = masse.y;
    m_nBreite = masse.breite;
    m_nHoehe = masse.hoehe;
    m_aPane[0] = masse.pane;
    GrundstellungMerken();
}

void CListenDruckFenster::Open(int option)
{
    m_nOption = static_cast<std::uint32_t>(option);
    CStatischesFenster::Open(option);
}

void CListenDruckFenster::Grundstellung()
{
    CDruckFenster::Grundstellung();
    m_nOption = 0;
}

void CDruckFenster::SpaltenTauschen(IFensterSpalten& spalten)
{
    fensterspalte::Schrift(spalten, m_Schrift1);
    fensterspalte::Schrift(spalten, m_Schrift2);
    fensterspalte::Layout(spalten, m_Layout);
}
