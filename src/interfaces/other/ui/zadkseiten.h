#pragma once
// The export sheets of command befehl::kEduMaster "ZA EduMaster" (the teacher file) and
// command befehl::kGas "DK GAS" (the timetable file). The sheets remember their
// page under "EduMaster" and "GAS".

#include "interfaces/ui/imexsheet.h"

class CExportEduMasterPropertyPage : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CExportEduMasterPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
};

class CExportGASPropertyPage : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CExportGASPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
};

void EduMasterSheetFuellen(CImExPropertySheet& sheet);
void GasSheetFuellen(CImExPropertySheet& sheet);
// Command befehl::kEduMaster.
void OnEduMaster(QWidget* owner);
// Command befehl::kGas.
void OnGAS(QWidget* owner);
