#pragma once
// The sheet of command befehl::kWinprosa "Schnittstelle Winprosa": the import of a
// Winprosa course-data file ("Kurswahlen vor dem Import löschen") and the
// export into one. The sheet remembers its page under "BWWinprosa".

#include "interfaces/ui/imexsheet.h"

class QCheckBox;

class CImportWinprosaPage : public CImportPropertyPage {
    Q_OBJECT

public:
    explicit CImportWinprosaPage(QWidget* parent = nullptr);
    int Transfer() override;
    [[nodiscard]] QCheckBox& WahlenLoeschenFeld() const { return *m_pWahlenLoeschen; }

private:
    QCheckBox* m_pWahlenLoeschen = nullptr;
};

class CExportWinprosaPage : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CExportWinprosaPage(QWidget* parent = nullptr);
    int Transfer() override;
};

void WinprosaSheetFuellen(CImExPropertySheet& sheet);
// Command befehl::kWinprosa.
void OnImExWinprosa(QWidget* owner);
