#pragma once
// The sheet of command befehl::kKursdaten "Import/Export Kursdaten": the import of a
// course-data file of the course planning program Lekt ("Unterricht
// übernehmen", "Kurswahlen vor dem Import löschen") and the export into
// one. The sheet remembers its page under "LektIO".

#include "interfaces/ui/imexsheet.h"

class QCheckBox;

class CImportLektPropertyPage : public CImportPropertyPage {
    Q_OBJECT

public:
    explicit CImportLektPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
    [[nodiscard]] QCheckBox& UnterrichtFeld() const { return *m_pUnterricht; }
    [[nodiscard]] QCheckBox& WahlenLoeschenFeld() const { return *m_pWahlenLoeschen; }

private:
    QCheckBox* m_pUnterricht = nullptr;
    QCheckBox* m_pWahlenLoeschen = nullptr;
};

class CExportLektPropertyPage : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CExportLektPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
};

void KursdatenSheetFuellen(CImExPropertySheet& sheet);
// Command befehl::kKursdaten.
void OnImExKursdaten(QWidget* owner);
