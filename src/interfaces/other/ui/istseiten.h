#pragma once
// The sheet of command befehl::kIstAnbindung "Schweden IST-Anbindung": an import and an
// export page, each with one button that runs the IST library's import or
// export entry. The sheet closes once an entry was called and stays open
// after a failure message. It remembers its page under "IST".

#include "interfaces/ui/imexsheet.h"

class CImportISTPropertyPage : public CImportPropertyPage {
    Q_OBJECT

public:
    explicit CImportISTPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
};

class CExportISTPropertyPage : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CExportISTPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
};

void IstSheetFuellen(CImExPropertySheet& sheet);
// Command befehl::kIstAnbindung.
void OnIstAnbindung(QWidget* owner);
