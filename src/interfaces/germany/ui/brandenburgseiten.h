#pragma once
// The sheet of command befehl::kBrandenburgStatistik "D-Brandenburg": the import of the state's key
// file and teacher file from a folder and the export of the statistics
// files into a folder.

#include "interfaces/ui/imexsheet.h"

class QCheckBox;

class CImportBrandenburgPropertyPage : public CImportPropertyPage {
    Q_OBJECT

public:
    explicit CImportBrandenburgPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
    [[nodiscard]] QCheckBox& SchluesselDatei() const { return *m_pSchluessel; }
    [[nodiscard]] QCheckBox& LehrerDatei() const { return *m_pLehrer; }

private:
    QCheckBox* m_pSchluessel = nullptr;
    QCheckBox* m_pLehrer = nullptr;
};

class CExportBrandenburgPropertyPage : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CExportBrandenburgPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
};

void BrandenburgSheetFuellen(CImExPropertySheet& sheet);
void OnBrandenburg(QWidget* owner);
