#pragma once
// The sheet of command befehl::kWinKD "Import WinKD" with its one page: the folder
// of WinKD's tables and the switch "Alternativkurse nur für nicht
// festgelegte Kurswahlen importieren". The sheet always starts on its page.

#include "interfaces/ui/imexsheet.h"

class QCheckBox;

class CImportWinKDPropertyPage : public CImportPropertyPage {
    Q_OBJECT

public:
    explicit CImportWinKDPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
    [[nodiscard]] QCheckBox& AltKurseFeld() const { return *m_pAltKurse; }

private:
    QCheckBox* m_pAltKurse = nullptr;
};

void WinKDSheetFuellen(CImExPropertySheet& sheet);
// Command befehl::kWinKD.
void OnWinKD(QWidget* owner);
