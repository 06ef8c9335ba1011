#pragma once
// The sheet of command befehl::kProEco "Schnittstelle ProEco": the import page reads
// the ProEco tables of a folder, the export page checks the lessons' codes
// against the import folder's code tables (a window lists what it found)
// and writes the "Y_" tables into a folder.

#include "interfaces/ui/imexsheet.h"

class CImExPropertySheet;

class CProEcoImportPage : public CImportPropertyPage {
    Q_OBJECT

public:
    explicit CProEcoImportPage(QWidget* parent = nullptr);
    int Transfer() override;
};

class CProEcoExportPage : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CProEcoExportPage(QWidget* parent = nullptr);
    int Transfer() override;
};

void ProEcoSheetFuellen(CImExPropertySheet& sheet);
// Command befehl::kProEco.
void OnImExProEco(QWidget* owner);
