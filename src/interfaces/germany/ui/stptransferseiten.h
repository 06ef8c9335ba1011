#pragma once
// The sheet of command befehl::kSchuldatentransfer "DE Schuldatentransferformat": the import of
// "STFHO.TXT" (main layout or that of the curriculum program) and the
// export of "HOSTF.TXT", both with the category and the line number of the
// record in work, and the button that starts Magellan's synchronisation.

#include "interfaces/germany/ui/importstatustexte.h"
#include "interfaces/ui/imexsheet.h"

class QCheckBox;

class CImportStpTransferPropertyPage : public CImportPropertyPage {
    Q_OBJECT

public:
    explicit CImportStpTransferPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
    // Starts Magellan's synchronisation program; false when Magellan is not
    // set up or the program did not start.
    static bool OnMagellan();
    [[nodiscard]] CImportStatusTexte& Status() { return m_Status; }
    [[nodiscard]] QCheckBox& Curriculum() const { return *m_pCurriculum; }
    [[nodiscard]] QPushButton& Magellan() const { return *m_pMagellan; }

private:
    CImportStatusTexte m_Status;
    QCheckBox* m_pCurriculum = nullptr;
    QPushButton* m_pMagellan = nullptr;
};

class CExportStpTransferPropertyPage : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CExportStpTransferPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
    [[nodiscard]] CImportStatusTexte& Status() { return m_Status; }
    [[nodiscard]] QPushButton& Magellan() const { return *m_pMagellan; }

private:
    CImportStatusTexte m_Status;
    QPushButton* m_pMagellan = nullptr;
};

// The sheet of command befehl::kMagellan "DE Magellan": the three files for Magellan
// written into a folder.
class CExportMagellanPropertyPage : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CExportMagellanPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
};

void StpTransferSheetFuellen(CImExPropertySheet& sheet);
void OnStpTransfer(QWidget* owner);
void MagellanSheetFuellen(CImExPropertySheet& sheet);
void OnMagellan(QWidget* owner);
