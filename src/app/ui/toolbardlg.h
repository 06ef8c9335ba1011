#pragma once
// CToolbarDlg: the list of the main frame's toolbars with a check box that
// shows or hides each, and the actions on them: a new user toolbar (at
// most ten), renaming and deleting a user toolbar, and customising any
// toolbar's buttons. CDlgNewUserToolbar asks for a user toolbar's name.

#include <string>
#include <vector>

#include <QDialog>

class CMainFrame;
class CToolBarEx;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

class CDlgNewUserToolbar : public QDialog {
    Q_OBJECT
public:
    // The names of the user toolbars a name must not repeat; `nummer` the
    // number of a new toolbar (its proposal), `umbenennen` the rename mode.
    CDlgNewUserToolbar(std::vector<std::string> vergeben, int nummer, bool umbenennen, QWidget* parent = nullptr);

    [[nodiscard]] std::string GetName() const { return m_strName; }
    void SetName(const std::string& name);
    [[nodiscard]] QLineEdit& NamenFeld() const { return *m_pName; }

    // Takes the typed name; a name a user toolbar already has is refused
    // (40286) and the dialog stays open.
    void accept() override;

    static constexpr int kIdName = 18365;

private:
    std::vector<std::string> m_Vergeben;
    std::string m_strName;
    QLineEdit* m_pName = nullptr;
};

class CToolbarDlg : public QDialog {
    Q_OBJECT
public:
    explicit CToolbarDlg(CMainFrame& rahmen);

    // 0 to 5 preselect the standard toolbar at that index, the commands of
    // the user toolbars' customisation (befehl::kBenutzerleisteAnpassenErste
    // upwards) the user toolbar they stand for. Call before the dialog shows.
    void SetStartBar(int wert);

    void FillGrid();
    void OnRowChange();
    void OnAfterEdit(QTableWidgetItem* item);
    void OnNew();
    void OnRename();
    void OnDelete();
    void OnCustomize();

    [[nodiscard]] QTableWidget& Liste() const { return *m_pListe; }
    [[nodiscard]] QPushButton& Knopf(int id) const;
    // The toolbar of a row; null outside the list.
    [[nodiscard]] CToolBarEx* ZeilenLeiste(int zeile) const;

    static constexpr int kIdListe = 18360;
    static constexpr int kIdNeu = 18361;
    static constexpr int kIdUmbenennen = 18362;
    static constexpr int kIdLoeschen = 18363;
    static constexpr int kIdAnpassen = 18364;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The user toolbar of the current row; null for a standard toolbar.
    [[nodiscard]] CToolBarEx* AktuelleBenutzerleiste() const;
    [[nodiscard]] std::vector<std::string> BenutzerNamen() const;
    void ZeileZeigen(const CToolBarEx* leiste);

    CMainFrame& m_Rahmen;
    QTableWidget* m_pListe = nullptr;
    int m_nStartBar = -1;
    bool m_bStartBenutzer = false;
    bool m_bFuellen = false;  // the list is being filled: no edits are taken
};
