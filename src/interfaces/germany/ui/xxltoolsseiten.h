#pragma once
// The sheet of command befehl::kXxlTools "Schnittstelle xxlTools" with its one page:
// the export of the teaching load into "xxltoolsu.txt" of a folder,
// remembered under "BWxxlTools".

#include "interfaces/germany/imexxxltools.h"
#include "interfaces/ui/imexsheet.h"

class CExportXxlToolsPage : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CExportXxlToolsPage(QWidget* parent = nullptr);
    int Transfer() override;
    // The clock of the header line; now when none is set.
    void SetUhr(CImExXxlTools::Uhr uhr) { m_Uhr = std::move(uhr); }

private:
    CImExXxlTools::Uhr m_Uhr;
};

void XxlToolsSheetFuellen(CImExPropertySheet& sheet);
// Command befehl::kXxlTools.
void OnExportXxlTools(QWidget* owner);
