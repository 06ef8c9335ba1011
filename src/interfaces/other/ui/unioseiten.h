#pragma once
// The sheet of command befehl::kUnio "NL Clus/Unio": the import of Clus/Unio's
// exchange file and the export into one. The sheet remembers its page
// under "Unio".

#include "interfaces/ui/imexsheet.h"

class CImportUnioPropertyPage : public CImportPropertyPage {
    Q_OBJECT

public:
    explicit CImportUnioPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
};

class CExportUnioPropertyPage : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CExportUnioPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
};

void UnioSheetFuellen(CImExPropertySheet& sheet);
// Command befehl::kUnio.
void OnImExUnio(QWidget* owner);
