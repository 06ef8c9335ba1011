#include "calendar/periodendatei.h"

#include "base/programm.h"
#include "calendar/periodensatz.h"
#include "model/periodenverw.h"
#include "model/schule.h"

void CPeriodenDatei::WritePeriode(int periode, CAsciZeilen& zeilen)
{
    const CPeriodenVerw& verw = ThePeriodenVerw();
    if (const CPeriode* p = verw.GetPeriode(periode)) WritePeriodeRecord(*p, p == verw.m_pAktivePeriode, zeilen);
}

void CPeriodenDatei::ReadPeriode(std::string_view line)
{
    // The first period of a file: nothing of an earlier file's blocks
    // is left.
    if (ThePeriodenVerw().m_apPerioden.empty()) m_Leser.ResetLesen();
    ReadPeriodeRecord(line);
}

bool CPeriodenDatei::HatPerioden() const { return !ThePeriodenVerw().m_apPerioden.empty(); }

int CPeriodenDatei::ReadLine(std::string_view line) { return m_Leser.ReadLine(line); }

void CPeriodenDatei::WriteGrouped(std::vector<std::vector<std::string>>& tabelle, std::string_view arten,
                                  CAsciZeilen& zeilen)
{
    m_Gruppen.WriteByTags(tabelle, arten, zeilen);
}

void CPeriodenDatei::WriteByPeriod(std::vector<std::vector<std::string>>& tabelle, CAsciZeilen& zeilen)
{
    m_Gruppen.WriteByPeriod(tabelle, zeilen);
}

void CPeriodenDatei::LeseEnde() { m_Leser.LeseEnde(); }

void CPeriodenDatei::NachLaden() { ThePeriodenVerw().CheckNachLaden(); }

namespace {

// The registration outlives every school; the reader's state is the current
// school's.
class CPeriodenDateiWeiterleitung final : public IPeriodenDatei {
public:
    void WritePeriode(int periode, CAsciZeilen& zeilen) override { Datei().WritePeriode(periode, zeilen); }
    void ReadPeriode(std::string_view line) override { Datei().ReadPeriode(line); }
    bool HatPerioden() const override { return Datei().HatPerioden(); }
    int ReadLine(std::string_view line) override { return Datei().ReadLine(line); }
    void WriteGrouped(std::vector<std::vector<std::string>>& tabelle, std::string_view arten,
                      CAsciZeilen& zeilen) override
    {
        Datei().WriteGrouped(tabelle, arten, zeilen);
    }
    void WriteByPeriod(std::vector<std::vector<std::string>>& tabelle, CAsciZeilen& zeilen) override
    {
        Datei().WriteByPeriod(tabelle, zeilen);
    }
    void LeseEnde() override { Datei().LeseEnde(); }
    void NachLaden() override { Datei().NachLaden(); }

private:
    static CPeriodenDatei& Datei() { return TheSchule().Teil<CPeriodenDatei>(); }
};

}  // namespace

void PeriodenDateiAnmelden() { SetPeriodenDatei(&TheDienste().Objekt<CPeriodenDateiWeiterleitung>()); }
