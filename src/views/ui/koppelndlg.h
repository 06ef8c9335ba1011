#pragma once
// CKoppelnDlg: the modeless coupling dialog. The planner collects the
// lessons to be taught together (the candidate: the lesson of the typed
// number, of a clicked row, or the lesson made current in another view
// while the dialog is active) and confirms; the lessons are then merged
// into the first of them (UntKoppeln). There is at most one dialog; it
// deletes itself when it closes.

#include <vector>

#include <QDialog>

class CUnt;
class CVSFlexGridEx;
class QLineEdit;
class QPushButton;

class CKoppelnDlg final : public QDialog {
    Q_OBJECT
public:
    // Opens the dialog for the lesson (a dialog already open restarts its
    // list with it); nothing without a lesson or when its edit right is
    // refused. The dialog, or null.
    static CKoppelnDlg* OpenKoppelnDlg(CUnt* unt, QWidget* parent = nullptr);
    // The open dialog; null.
    [[nodiscard]] static CKoppelnDlg* Offen();

    // The list restarts with the lesson, which becomes the candidate.
    void SetUnt(CUnt* unt);
    [[nodiscard]] int IndexOf(const CUnt* unt) const;
    void FillGrid();
    // The program's current lesson becomes the candidate when it is not
    // listed yet.
    void TakeAktUnt();

    void OnDazu();
    void OnWegnehmen();
    void OnKillFocusUnr();
    void OnGridClick();
    void OnOK();

    [[nodiscard]] const std::vector<CUnt*>& GetListe() const { return m_aUnt; }
    [[nodiscard]] CUnt* GetKandidat() const { return m_pKandidat; }
    [[nodiscard]] QLineEdit* Nummer() const { return m_pNummer; }
    [[nodiscard]] CVSFlexGridEx& Gitter() const { return *m_pGitter; }
    [[nodiscard]] QPushButton* Dazu() const { return m_pDazu; }
    [[nodiscard]] QPushButton* Wegnehmen() const { return m_pWegnehmen; }
    [[nodiscard]] QPushButton* Ok() const { return m_pOk; }

protected:
    void changeEvent(QEvent* event) override;

private:
    explicit CKoppelnDlg(QWidget* parent);
    void ZeigeKandidat();

    CUnt* m_pKandidat = nullptr;
    std::vector<CUnt*> m_aUnt;  // not owned
    QLineEdit* m_pNummer = nullptr;
    CVSFlexGridEx* m_pGitter = nullptr;
    QPushButton* m_pDazu = nullptr;
    QPushButton* m_pWegnehmen = nullptr;
    QPushButton* m_pOk = nullptr;
};
