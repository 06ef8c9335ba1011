#pragma once
// The sheet of command befehl::kIbis "DE Ibis": the export of the timetable as
// taught and the substitutions, the import of the course choices and the
// export of the course data, each into or from a folder.

#include "interfaces/ui/imexsheet.h"

class CElementFilterCombo;
class CKla;
class QCheckBox;

class CExportIbisPage : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CExportIbisPage(QWidget* parent = nullptr);
    int Transfer() override;
};

class CImportIbisKursPage : public CImportPropertyPage {
    Q_OBJECT

public:
    explicit CImportIbisKursPage(QWidget* parent = nullptr);
    int Transfer() override;
    [[nodiscard]] QCheckBox& WahlenLoeschen() const { return *m_pLoeschen; }
    [[nodiscard]] QCheckBox& Alternativen() const { return *m_pAlternativen; }
    [[nodiscard]] QCheckBox& ErsterParallel() const { return *m_pErsterParallel; }

private:
    // Checking the delete box asks first; a cancel unchecks it again.
    void OnLoeschen(bool an);

    QCheckBox* m_pLoeschen = nullptr;
    QCheckBox* m_pAlternativen = nullptr;
    QCheckBox* m_pErsterParallel = nullptr;
};

class CExportIbisKursPage : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CExportIbisKursPage(QWidget* parent = nullptr);
    int Transfer() override;
    [[nodiscard]] CElementFilterCombo& JahrgangCombo() const { return *m_pJahrgang; }
    [[nodiscard]] CElementFilterCombo& KlassenCombo() const { return *m_pKlasse; }
    [[nodiscard]] int GetJahrgang() const { return m_nJahrgang; }
    [[nodiscard]] CKla* GetKlasse() const { return m_pKlasseGewaehlt; }

private:
    void KlassenFuellen();
    void OnJahrgang();
    void OnKlasse();

    CElementFilterCombo* m_pJahrgang = nullptr;
    CElementFilterCombo* m_pKlasse = nullptr;
    int m_nJahrgang = 0;
    CKla* m_pKlasseGewaehlt = nullptr;  // not owned
    bool m_bFuellt = false;
};

void IbisSheetFuellen(CImExPropertySheet& sheet);
void OnIbis(QWidget* owner);
