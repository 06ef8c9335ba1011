#include "calendar/periodendatei.h"

#include "calendar/periodennachladen.h"
#include "calendar/periodensatz.h"
#include "model/periodenverw.h"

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

void CPeriodenDatei::NachLaden() { CheckNachLaden(); }

void PeriodenDateiAnmelden()
{
    static CPeriodenDatei datei;
    SetPeriodenDatei(&datei);
}
