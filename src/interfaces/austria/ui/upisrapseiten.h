#pragma once
// The UPIS-RAP sheets: command befehl::kUpisRap "Export zu UPIS-RAP" with the pages
// of the school organisation, the teaching assignment and the absences
// (remembered under "AT-BRZ"), and command befehl::kFremdlehrerMdl "Export Fremdlehrer-MDL"
// with the external teachers' FMD page (under "AT_FMD"). Both open only for
// an Austrian school.

#include <functional>

#include "interfaces/ui/imexsheet.h"

class CFiletransferDlg;

// A page whose transfer first asks for variant and number.
class CUpisRapSeite : public CExportPropertyPage {
    Q_OBJECT
public:
    explicit CUpisRapSeite(QWidget* parent = nullptr);

    // Runs the file-transfer dialog; its modal run unless set (the tests
    // drive the dialog's controls through it). QDialog::Accepted on OK.
    std::function<int(CFiletransferDlg&)> m_fnFiletransfer;

protected:
    int FiletransferAusfuehren(CFiletransferDlg& dialog) const;
};

class CExportSchorgPropertyPage final : public CUpisRapSeite {
    Q_OBJECT
public:
    explicit CExportSchorgPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
};

class CExportLfvPropertyPage final : public CUpisRapSeite {
    Q_OBJECT
public:
    explicit CExportLfvPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
};

class CExportAbsenzPropertyPage final : public CExportPropertyPage {
    Q_OBJECT
public:
    explicit CExportAbsenzPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
};

void UpisRapSheetFuellen(CImExPropertySheet& sheet);
void FremdlehrerMdlSheetFuellen(CImExPropertySheet& sheet);
// The sheets of commands befehl::kUpisRap and befehl::kFremdlehrerMdl, run modally; nothing but the
// country message for a school outside Austria.
void UpisRapSheetZeigen(QWidget* owner);
void FremdlehrerMdlSheetZeigen(QWidget* owner);
