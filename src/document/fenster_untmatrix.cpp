// The lesson matrix window's descriptor: its fonts and page layout.

#include "document/fenster_untmatrix.h"

#include "base/ascizeilen.h"

CFensterUntMatrix::CFensterUntMatrix() : CStatischesFenster("UM", 'U', Saetze::Haupt) {}

void CFensterUntMatrix::ReadGruppenSatz(std::string_view line)
{
    if (line.starts_with("0D") && line.size() > 3 && line[3] == ' ') {
        ReadMainRecord(line);
        m_nSchriften = 0;
    } else if (line.starts_with("Ft")) {
        (m_nSchriften++ == 0 ? m_Schrift1 : m_Schrift2).ReadRecord(line);
    } else if (line.starts_with("DR")) {
        m_Layout.ReadRecord(line);
    } else {
        KeepRecord(line);
    }
}

void CFensterUntMatrix::WriteRecords(CAsciZeilen& zeilen)
{
    if (IstGrundstellung()) return;
    CStatischesFenster::WriteRecords(zeilen);
    m_Schrift1.WriteRecord(zeilen);
    m_Schrift2.WriteRecord(zeilen);
    m_Layout.WriteRecord(zeilen);
}

void CFensterUntMatrix::Grundstellung()
{
    CStatischesFenster::Grundstellung();
    m_Schrift1 = CSchrift();
    m_Schrift2 = CSchrift();
    m_Layout = CSeitenLayout();
    m_nSchriften = 0;
}

bool CFensterUntMatrix::IstGrundstellung() const
{
    const CSchrift schrift;
    return CStatischesFenster::IstGrundstellung() && m_Schrift1.IsEqual(&schrift) && m_Schrift2.IsEqual(&schrift) &&
           m_Layout.RecordText() == CSeitenLayout().RecordText();
}
