#pragma once
// The sheet of command befehl::kXmlImportExport "XML-Import/Export": the import of the
// program's XML interchange document and the export into one. The sheet
// remembers its page under "XML".

#include "interfaces/ui/imexsheet.h"

class CImportXmlPropertyPage : public CImportPropertyPage {
    Q_OBJECT

public:
    explicit CImportXmlPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
};

class CExportXmlPropertyPage : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CExportXmlPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
};

void XmlSheetFuellen(CImExPropertySheet& sheet);
// Command befehl::kXmlImportExport.
void OnXmlImportExport(QWidget* owner);
