#pragma once
// CStudentWahlLoesungDlg: the modeless dialog "Mögliche Wahlen" of the
// student course-choice window. It shows every collision-free way of
// picking one course per choice line of the window's current student, one
// column per combination; OK assigns the courses of the current column.
// It follows the window's student on every activation and deletes itself
// when closed. At most one is open: the command replaces it.

#include <functional>
#include <memory>
#include <vector>

#include <QDialog>
#include <QPointer>

#include "optimiser/kurskombination.h"

class CStudent;
class CVSFlexGridEx;
class CWal;
class QPushButton;

// What the dialog asks of the window that opened it.
struct CWahlKombiUmgebung {
    // The window's current student; null when it has none.
    std::function<CStudent*()> m_fnStudent;
    // After a combination was assigned: the window rebuilds its choice grid
    // and makes its class the shared current element.
    std::function<void()> m_fnZugeordnet;
};

class CStudentWahlLoesungDlg final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDialogId = 4213;
    static constexpr int kGridId = 16904;
    // The narrowest column, twips.
    static constexpr int kMinBreite = 250;

    CStudentWahlLoesungDlg(CStudent& student, std::vector<CWahlKombination> kombinationen, CWahlKombiUmgebung umgebung,
                           QWidget* parent = nullptr);
    ~CStudentWahlLoesungDlg() override;
    CStudentWahlLoesungDlg(const CStudentWahlLoesungDlg&) = delete;
    CStudentWahlLoesungDlg& operator=(const CStudentWahlLoesungDlg&) = delete;

    // Makes the combinations of the window's current student anew and
    // fills the grid; without student or combination the grid is empty and
    // OK is disabled.
    void Neuaufbau();
    // Assigns the courses of the current column's combination, then ends.
    void accept() override;
    // The click in the grid: thin borders everywhere, thick ones on the
    // current cell and its clash partners of the column.
    void OnKlick();
    // The user resized a column.
    void OnSpaltenGroesse(int spalte);

    [[nodiscard]] CVSFlexGridEx& Grid() const { return *m_pGrid; }
    [[nodiscard]] QPushButton& Ok() const { return *m_pOk; }
    [[nodiscard]] const std::vector<CWahlKombination>& Kombinationen() const { return m_aKombinationen; }

protected:
    // Activation rebuilds; the update message 0x8006 with 0x2000000 and the
    // message 0x800A close the dialog.
    bool event(QEvent* ereignis) override;

private:
    void FillGrid();

    CVSFlexGridEx* m_pGrid = nullptr;
    QPushButton* m_pOk = nullptr;
    CStudent* m_pStudent = nullptr;  // the student the lines belong to; not owned
    std::vector<CWahlKombination> m_aKombinationen;
    std::vector<std::shared_ptr<CWal>> m_apZeilen;  // the student's lines when the combinations were made
    CWahlKombiUmgebung m_Umgebung;
};

// Command 34118 of the student course-choice window: needs right 250 and a
// student. Without combination message 40472; otherwise `offen`, when
// open, is closed and replaced by a new dialog, which is shown. The
// window's frame calls it with its current student and keeps `offen`.
void ShowKombinationen(CStudent* student, QPointer<CStudentWahlLoesungDlg>& offen, CWahlKombiUmgebung umgebung);
