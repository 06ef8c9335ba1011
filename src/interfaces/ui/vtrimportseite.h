#pragma once
// "Import VertretungsPlanung" (command befehl::kVtrImport): a sheet with one import page
// that takes the substitution planning of another data file into the open
// school, replacing the planning or keeping what exists ("Vorhandene
// Vertretungen beibehalten"). Its settings are "Importpath" and "KeepVtr"
// of section "Tavero".

#include "interfaces/ui/imexsheet.h"

class QCheckBox;

class CImportTaveroPropertyPage : public CImportPropertyPage {
    Q_OBJECT

public:
    explicit CImportTaveroPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
    [[nodiscard]] QCheckBox& BehaltenFeld() const { return *m_pBehalten; }

private:
    QCheckBox* m_pBehalten = nullptr;
};

// Command befehl::kVtrImport.
void VtrImportBefehl(QWidget* parent);
