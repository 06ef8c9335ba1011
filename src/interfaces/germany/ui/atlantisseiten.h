#pragma once
// The sheet of command befehl::kAtlantis "DE Atlantis": the import of "ATLANHO.TXT",
// the export of "HOATLAN.TXT" and the statistics file "STDPLAN.TXT" in its
// Atlantis variant. The import and export pages show the status text of the
// record code being read and the line number.

#include "interfaces/germany/ui/importstatustexte.h"
#include "interfaces/ui/imexsheet.h"

class CImportAtlantisPropertyPage : public CImportPropertyPage {
    Q_OBJECT

public:
    explicit CImportAtlantisPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
    [[nodiscard]] CImportStatusTexte& Status() { return m_Status; }

private:
    CImportStatusTexte m_Status;
};

class CExportAtlantisPropertyPage : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CExportAtlantisPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
    [[nodiscard]] CImportStatusTexte& Status() { return m_Status; }

private:
    CImportStatusTexte m_Status;
};

// A folder is chosen; "STDPLAN.TXT" is written into it.
class CStatistikAtlantisPropertyPage : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CStatistikAtlantisPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
};

void AtlantisSheetFuellen(CImExPropertySheet& sheet);
void OnAtlantis(QWidget* owner);
