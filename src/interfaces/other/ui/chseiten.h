#pragma once
// The Swiss sheets: command 30158 "CH Educ" with the import of Educ+'s
// file from a folder, and command 30139 "CH Lagapes" with the import of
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
// Command 30158.
void OnImportEduc(QWidget* owner);
// Command 30139.
void OnLagapes(QWidget* owner);
