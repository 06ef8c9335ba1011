#pragma once
// CDb_NeuerUserDlg: the new-user dialog (1133). Name, group and password
// twice; OK checks them and writes the user at once (NeuerUserAnlegen of
// database/userverw.h); a refusal keeps the dialog open with the input.

#include <QDialog>

class CDbSitzung;
class QComboBox;
class QLineEdit;

class CDb_NeuerUserDlg : public QDialog {
    Q_OBJECT
public:
    explicit CDb_NeuerUserDlg(CDbSitzung& sitzung, QWidget* parent = nullptr);

    // Rereads the groups into the combo box, the chosen one kept.
    void FillGroupCombo();

    [[nodiscard]] QLineEdit& Name() const { return *m_pName; }
    [[nodiscard]] QLineEdit& Passwort() const { return *m_pPasswort; }
    [[nodiscard]] QLineEdit& Wiederholung() const { return *m_pWiederholung; }
    [[nodiscard]] QComboBox& Gruppen() const { return *m_pGruppen; }

public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    CDbSitzung& m_Sitzung;
    QLineEdit* m_pName = nullptr;
    QLineEdit* m_pPasswort = nullptr;
    QLineEdit* m_pWiederholung = nullptr;
    QComboBox* m_pGruppen = nullptr;
};
