#pragma once
// The sheet of command befehl::kBayernDedUD "DE Bayern DedUD": the import of DedUD's four
// files from one folder and the export of "STDPLAN.TXT" into a folder.

#include "interfaces/ui/imexsheet.h"

class QCheckBox;
class QLineEdit;

class CImportDedUDPropertyPage : public CImportPropertyPage {
    Q_OBJECT

public:
    explicit CImportDedUDPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
    [[nodiscard]] QCheckBox& Ueberschreiben() const { return *m_pUeberschreiben; }

private:
    QCheckBox* m_pUeberschreiben = nullptr;
};

class CExportDedUDPropertyPage : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CExportDedUDPropertyPage(QWidget* parent = nullptr);
    // Refused (the page stays open) while the prefix is not a letter.
    int Transfer() override;
    [[nodiscard]] QCheckBox& AutoKopplung() const { return *m_pAutoKopplung; }
    [[nodiscard]] QLineEdit& Prefix() const { return *m_pPrefix; }
    [[nodiscard]] QCheckBox& Atlantis() const { return *m_pAtlantis; }

private:
    QCheckBox* m_pAutoKopplung = nullptr;
    QLineEdit* m_pPrefix = nullptr;
    QCheckBox* m_pAtlantis = nullptr;
};

void DedUDSheetFuellen(CImExPropertySheet& sheet);
void OnDedUD(QWidget* owner);
