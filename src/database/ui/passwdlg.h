#pragma once
// CDb_PasswDlg (dialog 1119): the session's user changes his password:
// the old one, the new one twice. OK writes at once (PasswortAendern).

#include <QDialog>

class CDbSitzung;
class QLineEdit;

class CDb_PasswDlg : public QDialog {
    Q_OBJECT
public:
    explicit CDb_PasswDlg(CDbSitzung& sitzung, QWidget* parent = nullptr);

    [[nodiscard]] QLineEdit& Alt() const { return *m_pAlt; }
    [[nodiscard]] QLineEdit& Neu() const { return *m_pNeu; }
    [[nodiscard]] QLineEdit& Wiederholung() const { return *m_pWiederholung; }

public slots:
    void accept() override;

private:
    CDbSitzung& m_Sitzung;
    QLineEdit* m_pAlt = nullptr;
    QLineEdit* m_pNeu = nullptr;
    QLineEdit* m_pWiederholung = nullptr;
};
