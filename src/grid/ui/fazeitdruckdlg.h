#pragma once
// The print choice of the subject-time list: the element choice of every
// list report, plus a details dialog for the lists per page and long
// teacher names, both kept in the program settings.

#include <QDialog>

#include "grid/druckoptionen.h"
#include "grid/ui/druckauswahldlg.h"

class QCheckBox;
class QLabel;
class QLineEdit;

class CFaZeitDetailsDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CFaZeitDetailsDlg(QWidget* parent = nullptr);

    void OnInitDialog();
    // Takes the fields; a count outside 0 to 999 keeps the dialog open.
    void accept() override;

    int m_nLangnamen = 0;
    int m_nListenProSeite = 1;

    [[nodiscard]] QLineEdit& ListenFeld() const { return *m_pListen; }
    [[nodiscard]] QLabel& ListenText() const { return *m_pListenText; }
    [[nodiscard]] QCheckBox& LangnamenBox() const { return *m_pLangnamen; }
    [[nodiscard]] QPushButton& OkKnopf() const { return *m_pOk; }
    [[nodiscard]] QPushButton& AbbrechenKnopf() const { return *m_pAbbrechen; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    QLineEdit* m_pListen = nullptr;
    QLabel* m_pListenText = nullptr;
    QCheckBox* m_pLangnamen = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pAbbrechen = nullptr;
    bool m_bInitialisiert = false;
};

class CFaZeitDruckDlg final : public CDruckAuswahlDlg {
    Q_OBJECT
public:
    // Reads the stored options.
    explicit CFaZeitDruckDlg(std::string caption, QWidget* parent = nullptr);

    void OnInitDialog() override;

    [[nodiscard]] const SFaZeitOptionen& Optionen() const { return m_Optionen; }

protected:
    // The details dialog; OK there stores the two options.
    void OnDetails() override;

private:
    SFaZeitOptionen m_Optionen;
};
