#pragma once
// CAdresseDlg: the address of a teacher (dialog 4207): street and number,
// post code and location, and the state, which can be chosen only for a
// school in Baden-Württemberg (the E-Stat table of nationalities); OK
// needs a state. The caller takes the values back (values/leadresse.h).

#include <QDialog>

#include "values/leadresse.h"

class QComboBox;
class QLineEdit;

class CAdresseDlg final : public QDialog {
    Q_OBJECT
public:
    CAdresseDlg(const CAdressWerte& werte, QWidget* parent);

    // Reads the controls back; refuses without a state.
    void accept() override;

    [[nodiscard]] const CAdressWerte& Werte() const { return m_Werte; }
    // Ctrl was held when OK closed the dialog.
    [[nodiscard]] bool StrgBeiOk() const { return m_bStrgBeiOk; }
    [[nodiscard]] QComboBox& Laender() const { return *m_pLand; }

private:
    CAdressWerte m_Werte;
    QLineEdit* m_pStrasse = nullptr;
    QLineEdit* m_pHausnummer = nullptr;
    QLineEdit* m_pPlz = nullptr;
    QLineEdit* m_pOrt = nullptr;
    QComboBox* m_pLand = nullptr;
    bool m_bStrgBeiOk = false;
};
