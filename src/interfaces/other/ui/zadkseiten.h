#pragma once
// The export sheets of command 30178 "ZA EduMaster" (the teacher file) and
// command 30164 "DK GAS" (the timetable file). The sheets remember their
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
// Command 30178.
void OnEduMaster(QWidget* owner);
// Command 30164.
void OnGAS(QWidget* owner);
