#pragma once
// The British sheets: command befehl::kPhoenix "UK Phoenix" with the import of
// Phoenix's file and the export of the ticked data groups into one, and
// the timetable exports of command befehl::kBromcom "GB Bromcom" and befehl::kSims "UK Sims".
// The sheets remember their page under "Phoenix", "Bromcom" and "Sims".

#include "interfaces/germany/ui/importstatustexte.h"
#include "interfaces/ui/imexsheet.h"

class QLabel;
class CVSFlexGrid;

class CImportPhoenixPropertyPage : public CImportPropertyPage {
    Q_OBJECT

public:
    explicit CImportPhoenixPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
    // The kind of the lines being read and the number of the line.
    [[nodiscard]] QLabel& Info() const { return m_Status.Info(); }
    [[nodiscard]] QLabel& ZeilenNummer() const { return m_Status.Zeilennummer(); }

private:
    CImportStatusTexte m_Status;
};

// The export page lists the twelve data groups with a check box each; only
// the boxes can be changed.
class CExportPhoenixPropertyPage : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CExportPhoenixPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
    [[nodiscard]] CVSFlexGrid& Grid() const { return *m_pGrid; }
    // '1' for a ticked row, '0' for the others.
    [[nodiscard]] std::string Auswahl() const;

private:
    CVSFlexGrid* m_pGrid = nullptr;
};

class CExportBromcomPropertyPage : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CExportBromcomPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
};

class CExportSimsPropertyPage : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CExportSimsPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
};

void PhoenixSheetFuellen(CImExPropertySheet& sheet);
void BromcomSheetFuellen(CImExPropertySheet& sheet);
void SimsSheetFuellen(CImExPropertySheet& sheet);
// Commands befehl::kPhoenix, befehl::kBromcom and befehl::kSims.
void OnImExPhoenix(QWidget* owner);
void OnExportBromcom(QWidget* owner);
void OnExportSims(QWidget* owner);
