#pragma once
// The Niedersachsen sheets: command befehl::kNiedersachsenStabil "Import/Export Niedersachsen"
// with the NISA-Stabil import page (the key and teacher files of a folder)
// and export page (the teachers' hours of a date range into "LVIMP.TXT"),
// and command befehl::kBbsPlanung "Schnittstelle BbS-Planung" with the export of the
// lessons into "STD.TXT".

#include "interfaces/ui/imexsheet.h"

class QDateEdit;

class CImportNisaStabilPage : public CImportPropertyPage {
    Q_OBJECT

public:
    explicit CImportNisaStabilPage(QWidget* parent = nullptr);
    int Transfer() override;
};

class CExportNisaStabilPage : public CExportPropertyPage {
    Q_OBJECT

public:
    // The range is the whole school year.
    explicit CExportNisaStabilPage(QWidget* parent = nullptr);
    int Transfer() override;

    [[nodiscard]] QDateEdit& VonFeld() const { return *m_pVon; }
    [[nodiscard]] QDateEdit& BisFeld() const { return *m_pBis; }

private:
    QDateEdit* m_pVon = nullptr;
    QDateEdit* m_pBis = nullptr;
};

class CExportBbsPlanungPage : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CExportBbsPlanungPage(QWidget* parent = nullptr);
    int Transfer() override;
};

void NisaStabilSheetFuellen(CImExPropertySheet& sheet);
void BbsPlanungSheetFuellen(CImExPropertySheet& sheet);
// Command befehl::kNiedersachsenStabil.
void OnNisaStabil(QWidget* owner);
// Command befehl::kBbsPlanung.
void OnBbsPlanung(QWidget* owner);
