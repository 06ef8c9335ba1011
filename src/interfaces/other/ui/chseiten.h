#pragma once
// The Swiss sheets: command befehl::kEduc "CH Educ" with the import of Educ+'s
// file from a folder, and command befehl::kLagapes "CH Lagapes" with the import of
// Lagapes' five files and the export of lessons and timetable into a
// folder. The sheets remember their page under "Educ" and "Lagapes".

#include "interfaces/ui/imexsheet.h"

class CImportEducPropertyPage : public CImportPropertyPage {
    Q_OBJECT

public:
    explicit CImportEducPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
};

class CImportLagapesPropertyPage : public CImportPropertyPage {
    Q_OBJECT

public:
    explicit CImportLagapesPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
};

class CExportLagapesPropertyPage : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CExportLagapesPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
};

void EducSheetFuellen(CImExPropertySheet& sheet);
void LagapesSheetFuellen(CImExPropertySheet& sheet);
// Command befehl::kEduc.
void OnImportEduc(QWidget* owner);
// Command befehl::kLagapes.
void OnLagapes(QWidget* owner);
