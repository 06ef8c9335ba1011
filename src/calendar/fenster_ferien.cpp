// The descriptor of the holidays window and its records.

#include "calendar/fenster_ferien.h"

#include <string>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "document/fensterliste.h"

namespace {

constexpr int kFerienZusatzBreite = 374;
constexpr int kFerienZusatzSpalte = 24;  // column 25, counted from 0

}  // namespace

CFensterFerien::CFensterFerien() : CStatischesFenster("Fe", 'R', Saetze::Haupt)
{
    m_nBreite = kBreite;
    m_nHoehe = kHoehe;
    m_aPane = {kListeHoehe, kKalenderHoehe, 0, 0};
    GrundstellungMerken();
}

void CFensterFerien::WriteRecords(CAsciZeilen& zeilen)
{
    if (IstGrundstellung()) return;
    CStatischesFenster::WriteRecords(zeilen);
    WriteZusatzZeile('1', zeilen);
}

void CFensterFerien::WriteZusatzZeile(char art, CAsciZeilen& zeilen) const
{
    const int index = zeilen.AddLine(std::string("0DR") + art, kFerienZusatzBreite);
    zeilen.PutFeld(index, kFerienZusatzSpalte, kPutLeer);
}

bool CFensterFerien::ReadGruppenSatz(std::string_view line)
{
    if (line.starts_with("0D")) {
        m_nSchriften = 0;
        // Only the record with a blank fourth column is the window's.
        if (line.size() <= 3 || line[3] == ' ') ReadMainRecord(line);
    } else if (line.starts_with("Ft")) {
        (m_nSchriften++ == 0 ? m_Schrift2 : m_Schrift1).ReadRecord(line);
    } else if (line.starts_with("DR")) {
        m_Layout.ReadRecord(line);
    }
    return true;
}

void CFensterFerien::Grundstellung()
{
    CStatischesFenster::Grundstellung();
    m_Layout = CSeitenLayout();
    m_Schrift1 = CSchrift();
    m_Schrift2 = CSchrift();
    m_nSchriften = 0;
}

void CFensterFerien::SetCloseGuard(std::uint8_t flag) const
{
    if (m_fnSchutz) m_fnSchutz((flag & 1) != 0);
}

void FerienDeskriptorEinsetzen() { EigenesFensterEinsetzen<CFensterFerien>("Fe"); }

CFensterFerien* GetFerienFenster() { return FindEigenesFenster<CFensterFerien>("Fe"); }

CFensterFerien& TheFerienFenster() { return dynamic_cast<CFensterFerien&>(*FindStatischesFenster(FensterTyp("Fe"))); }
