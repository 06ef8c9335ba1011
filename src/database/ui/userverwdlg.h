#pragma once
// CDb_UserVerwDlg: the user list (dialog 1121): one grid row per user with
// number, name, group and password state. Names, groups and password
// resets are edited in the grid, users marked for deletion (struck
// through); the rules are CUserVerw's, and nothing is written before OK.
// The group and password lists are offered as plain lists; the chosen
// entry's position names the group of the group list or the reset.

#include <QDialog>

#include "database/userverw.h"

class CDbSitzung;
class CVSFlexGrid;
class QPushButton;

class CDb_UserVerwDlg : public QDialog {
    Q_OBJECT
public:
    explicit CDb_UserVerwDlg(CDbSitzung& sitzung, QWidget* parent = nullptr);

    // Takes over a user added meanwhile and fills the grid.
    void Aktivieren();
    // Button 10829: the new-user dialog, then the grid again.
    void OnNew();
    // Button 10833: toggles the delete mark of the current row's user.
    void OnDelete();

    [[nodiscard]] CVSFlexGrid& Grid() const { return *m_pGrid; }
    [[nodiscard]] QPushButton& Neu() const { return *m_pNeu; }
    [[nodiscard]] QPushButton& Loeschen() const { return *m_pLoeschen; }
    [[nodiscard]] const CUserVerw& Verw() const { return m_Verw; }

public slots:
    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillRows();
    void OnKlick();
    void OnPruefen(int zeile, int spalte, bool& abbrechen);
    void OnNachBearbeiten(int zeile, int spalte);

    CDbSitzung& m_Sitzung;
    CUserVerw m_Verw;
    CVSFlexGrid* m_pGrid = nullptr;
    QPushButton* m_pNeu = nullptr;
    QPushButton* m_pLoeschen = nullptr;
};
