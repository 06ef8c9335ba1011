#pragma once
// The database's new-school-year dialog (1136) over the rules of
// CDb_NewSchoolyearDlg: school year with its id and description, version
// with its description, and the lists to pick an existing one from.

#include <QDialog>

class CDb_NewSchoolyearDlg;
class QLabel;
class QLineEdit;
class QPushButton;

class CDbNeuesSchuljahrDbDlg : public QDialog {
    Q_OBJECT
public:
    CDbNeuesSchuljahrDbDlg(CDb_NewSchoolyearDlg& regeln, QWidget* parent = nullptr);

    [[nodiscard]] QLineEdit& Schuljahr() const { return *m_pSchuljahr; }
    [[nodiscard]] QLabel& SchuljahrId() const { return *m_pId; }
    [[nodiscard]] QLineEdit& SchuljahrText() const { return *m_pSchuljahrText; }
    [[nodiscard]] QLineEdit& Version() const { return *m_pVersion; }
    [[nodiscard]] QLineEdit& VersionText() const { return *m_pVersionText; }
    [[nodiscard]] QPushButton& SchuljahreKnopf() const { return *m_pSchuljahre; }
    [[nodiscard]] QPushButton& VersionenKnopf() const { return *m_pVersionen; }

    // Leaving the school-year edit: the version is suggested.
    void OnSchuljahrVerlassen();
    void OnSchuljahre();
    void OnVersionen();

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    // Control data into the rules, and back.
    void Nehmen();
    void Zeigen();

    CDb_NewSchoolyearDlg& m_Regeln;
    QLineEdit* m_pSchuljahr = nullptr;
    QLabel* m_pId = nullptr;
    QLineEdit* m_pSchuljahrText = nullptr;
    QLineEdit* m_pVersion = nullptr;
    QLineEdit* m_pVersionText = nullptr;
    QPushButton* m_pSchuljahre = nullptr;
    QPushButton* m_pVersionen = nullptr;
};
