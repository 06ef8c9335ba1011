#pragma once
// The sheet of command befehl::kGep "Import/Export GEP": the import page reads the
// GEP tables of a folder, the export page writes the "y_" tables into a
// folder (in the Belgian layouts when the school's country code is "BE").
// Both show the step that runs in their status text.

#include "interfaces/ui/imexsheet.h"

class CImExPropertySheet;

class CImportPP : public CImportPropertyPage {
    Q_OBJECT

public:
    explicit CImportPP(QWidget* parent = nullptr);
    int Transfer() override;
};

class CExportPP : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CExportPP(QWidget* parent = nullptr);
    int Transfer() override;
    [[nodiscard]] bool IsBelgisch() const { return m_bBelgisch; }

private:
    bool m_bBelgisch;
};

void GepSheetFuellen(CImExPropertySheet& sheet);
// Command befehl::kGep.
void OnImExGep(QWidget* owner);
