// The per-kind walks, export fills and imports that are not built yet.

#include "interfaces/imexsatz.h"

// Gap: the walks over the model lists, their export fills and the imports
// of lessons, aliases, holidays, groups, the school header, sequences, band
// conditions and exams come with the interchange record's field layouts.
// Until then every walk is empty (it ends at once) and every such import
// takes nothing.

int CImExSatz::ExportElement() { return WalkEnde(); }
int CImExSatz::ExportUnterricht() { return WalkEnde(); }
int CImExSatz::ExportAlias() { return WalkEnde(); }
int CImExSatz::ExportFerien() { return WalkEnde(); }
int CImExSatz::ExportGruppe() { return WalkEnde(); }
int CImExSatz::ExportSchuldaten() { return WalkEnde(); }
int CImExSatz::ExportZeitraster() { return WalkEnde(); }
int CImExSatz::ExportAbsenz() { return WalkEnde(); }
int CImExSatz::ExportVertretung() { return WalkEnde(); }
int CImExSatz::ExportPeriode() { return WalkEnde(); }
int CImExSatz::ExportUntFolg() { return WalkEnde(); }
int CImExSatz::ExportBandBed() { return WalkEnde(); }
int CImExSatz::ExportKlausur() { return WalkEnde(); }

int CImExSatz::ImportUnterricht(CUnt*& unt)
{
    unt = nullptr;
    return 1;
}

void CImExSatz::FinishUnterricht(CUnt*& unt)
{
    unt = nullptr;
    m_strUntSchluessel.clear();
}

int CImExSatz::ImportAlias() { return 1; }
int CImExSatz::ImportFerien() { return 1; }
int CImExSatz::ImportGruppe() { return 1; }
int CImExSatz::ImportSchuldaten() { return 1; }
int CImExSatz::ImportUntFolg() { return 1; }
int CImExSatz::ImportBandBed() { return 1; }
int CImExSatz::ImportKlausur() { return 1; }
