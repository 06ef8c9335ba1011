#pragma once
// The dialog of the department timetable module (1059): it shows the
// current department of an export or import run with its classes, lessons
// and file, and offers the department, all remaining departments, skipping
// one, and cancelling. The commands befehl::kAbtExport, befehl::kAbtImport, befehl::kAbtEinmischen and befehl::kAbtVerabredungen of the
// module follow.

#include <QDialog>

class CAbtModul;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

class CAbtExportDlg : public QDialog {
    Q_OBJECT

public:
    CAbtExportDlg(CAbtModul& modul, QWidget* parent = nullptr);

    // The department's texts again.
    void Refresh();

    [[nodiscard]] QPushButton& OkKnopf() const { return *m_pOk; }
    [[nodiscard]] QPushButton& AlleKnopf() const { return *m_pAlle; }
    [[nodiscard]] QPushButton& UebergehenKnopf() const { return *m_pUebergehen; }
    [[nodiscard]] QPushButton& AbbrechenKnopf() const { return *m_pAbbrechen; }
    [[nodiscard]] QCheckBox& LehrerFeld() const { return *m_pLehrer; }
    [[nodiscard]] QLabel& KlassenText() const { return *m_pKlassen; }
    [[nodiscard]] QLabel& UnterrichtText() const { return *m_pUnterricht; }
    [[nodiscard]] QLabel& DateiText() const { return *m_pDatei; }
    [[nodiscard]] QLabel& NamensText() const { return *m_pName; }
    [[nodiscard]] QGroupBox& AbteilungsGruppe() const { return *m_pGruppe; }

    void reject() override;

private:
    CAbtModul& m_Modul;
    QGroupBox* m_pGruppe = nullptr;
    QLabel* m_pKlassen = nullptr;
    QLabel* m_pUnterricht = nullptr;
    QLabel* m_pDatei = nullptr;
    QLabel* m_pName = nullptr;
    QCheckBox* m_pLehrer = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pAlle = nullptr;
    QPushButton* m_pUebergehen = nullptr;
    QPushButton* m_pAbbrechen = nullptr;
};

// The commands of the module on the open document. `zeigen` runs each
// department's dialog (exec by default; tests drive it themselves).
using AbtDialogZeigen = void (*)(CAbtExportDlg& dialog);
void AbtExportBefehl(QWidget* parent, AbtDialogZeigen zeigen = nullptr);
void AbtImportBefehl(QWidget* parent, AbtDialogZeigen zeigen = nullptr);
void AbtEinmischenBefehl(QWidget* parent);
void AbtVerabredungenBefehl();
