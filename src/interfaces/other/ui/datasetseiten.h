#pragma once
// The sheet of command befehl::kDataset "Schnittstelle Dataset": the import from
// Rolls ("dsBasicData.txt") and the export to it ("kvBasicData.txt",
// "kvLesson.txt"), each into or out of a folder. The sheet remembers its
// page under "Dataset" and starts on the export page.

#include "interfaces/ui/imexsheet.h"

class CImportDatasetPropertyPage : public CImportPropertyPage {
    Q_OBJECT

public:
    explicit CImportDatasetPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
};

class CExportDatasetPropertyPage : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CExportDatasetPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
};

void DatasetSheetFuellen(CImExPropertySheet& sheet);
// Command befehl::kDataset.
void OnDataset(QWidget* owner);
