#pragma once
// The sheet of command befehl::kHessenLusd "D-Hessen": the import of a LUSD file and the
// export of the lessons into one.

#include "interfaces/ui/imexsheet.h"

class CImportLusdPropertyPage : public CImportPropertyPage {
    Q_OBJECT

public:
    explicit CImportLusdPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
};

class CExportLusdPropertyPage : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CExportLusdPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;

private:
    // "Klassengruppe" as it was when the page was built.
    bool m_bKlassengruppe;
};

void LusdSheetFuellen(CImExPropertySheet& sheet);
void OnLusd(QWidget* owner);
