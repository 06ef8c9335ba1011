#pragma once
// CDb_ActiveUsersDlg (dialog 1128): the users logged in, filtered by
// school, school year and version, with what each is doing; a user
// administrator logs another user off. The rules are CAktiveUser's.

#include <QDialog>

#include "database/aktiveuser.h"

class CDbSitzung;
class CVSFlexGrid;
class QComboBox;
class QPushButton;

class CDb_ActiveUsersDlg : public QDialog {
    Q_OBJECT
public:
    // `abmelden`: the user may log others off.
    CDb_ActiveUsersDlg(CDbSitzung& sitzung, bool abmelden, QWidget* parent = nullptr);

    // Rereads the tables and fills lists and grid; false (10260 shown) when
    // a table cannot be read: the dialog then ends at once.
    bool OnInitDialog();
    // Runs the dialog modally.
    int Ausfuehren();
    // Button 10935: logs off the user of the selected row.
    void OnLogOffUser();

    [[nodiscard]] CVSFlexGrid& Grid() const { return *m_pGrid; }
    [[nodiscard]] QComboBox& Schulen() const { return *m_pSchulen; }
    [[nodiscard]] QComboBox& Schuljahre() const { return *m_pSchuljahre; }
    [[nodiscard]] QComboBox& Versionen() const { return *m_pVersionen; }
    [[nodiscard]] QPushButton& Abmelden() const { return *m_pAbmelden; }

private:
    void FillSchoolCombo();
    void FillSchoolYearCombo();
    void FillVersionCombo();
    void FillGrid();
    static void Fuellen(QComboBox& box, const std::vector<CAktiveUser::CEintrag>& liste, std::int32_t wert);

    CAktiveUser m_Regeln;
    CVSFlexGrid* m_pGrid = nullptr;
    QComboBox* m_pSchulen = nullptr;
    QComboBox* m_pSchuljahre = nullptr;
    QComboBox* m_pVersionen = nullptr;
    QPushButton* m_pAbmelden = nullptr;
};
