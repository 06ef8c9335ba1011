#pragma once
// CKlassenkonferenzDlg: the details of the class conference list: entries
// per line (1 to 1000), with subjects, print names. The caller copies the
// values in before showing it and takes them back after OK.

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CKlassenkonferenzDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CKlassenkonferenzDlg(QWidget* parent = nullptr);

    void OnInitDialog();
    // A count outside 1 to 1000 keeps the dialog open.
    void accept() override;

    int m_nEintraege = 0;
    int m_nMitFaechern = 0;
    int m_nDrucknamen = 0;

    [[nodiscard]] QLineEdit& EintraegeFeld() const { return *m_pEintraege; }
    [[nodiscard]] QLabel& EintraegeText() const { return *m_pText; }
    [[nodiscard]] QCheckBox& FaecherBox() const { return *m_pFaecher; }
    [[nodiscard]] QCheckBox& DrucknamenBox() const { return *m_pDrucknamen; }
    [[nodiscard]] QPushButton& OkKnopf() const { return *m_pOk; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    QLineEdit* m_pEintraege = nullptr;
    QLabel* m_pText = nullptr;
    QCheckBox* m_pFaecher = nullptr;
    QCheckBox* m_pDrucknamen = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pAbbrechen = nullptr;
    bool m_bInitialisiert = false;
};
