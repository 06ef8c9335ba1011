#pragma once
// The sheet of command befehl::kSice "ES SICE": the import of SICE's nine files
// from a folder and the export of the timetable file into a folder. The
// sheet remembers its page under "SICE".

#include "interfaces/ui/imexsheet.h"

class CImportSICEPropertyPage : public CImportPropertyPage {
    Q_OBJECT

public:
    explicit CImportSICEPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
};

class CExportSICEPropertyPage : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CExportSICEPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
};

void SiceSheetFuellen(CImExPropertySheet& sheet);
// Command befehl::kSice.
void OnImExSICE(QWidget* owner);
