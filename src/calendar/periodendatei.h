#pragma once
// CPeriodenDatei: what the calendar and periods subsystem does for the data
// file while the school year has two or more periods: the "0P" records,
// reading the period blocks, writing the per-period lines grouped, and the
// check of the periods after a file was read. One program-wide instance is
// registered with the model (PeriodenDateiAnmelden).

#include <string>
#include <string_view>
#include <vector>

#include "calendar/periodengruppen.h"
#include "calendar/periodenleser.h"
#include "model/periodendatei.h"

class CPeriodenDatei final : public IPeriodenDatei {
public:
    void WritePeriode(int periode, CAsciZeilen& zeilen) override;
    void ReadPeriode(std::string_view line) override;
    [[nodiscard]] bool HatPerioden() const override;
    int ReadLine(std::string_view line) override;
    void WriteGrouped(std::vector<std::vector<std::string>>& tabelle, std::string_view arten,
                      CAsciZeilen& zeilen) override;
    void WriteByPeriod(std::vector<std::vector<std::string>>& tabelle, CAsciZeilen& zeilen) override;
    void LeseEnde() override;
    void NachLaden() override;

private:
    CPeriodenLeser m_Leser;
    CPeriodenGruppen m_Gruppen;
};

// Registers with the model what passes on to the current school's instance.
void PeriodenDateiAnmelden();
