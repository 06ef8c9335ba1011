#pragma once
// The two smaller panes of the exam matrix and its dialogs: the period view
// lists the candidate slots of the week for the exam the matrix builds, the
// detail view the students of a course who also write in another planned
// course; the name dialog asks for the name and text of the exam taken over,
// the print dialog for the courses and the layout of the printed matrix.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QDialog>
#include <QWidget>

#include "exams/klausurmatrix_kern.h"

class CFensterKlausurMatrix;
class CKlausur;
class CKurs;
class CVSFlexGridEx;
class QGroupBox;
class QLineEdit;

// How the panes' dialogs run; tests answer without showing them.
using KlausurMatrixDialogFn = std::function<int(QDialog&)>;

class CKlausurMatrixStundenView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kGrid = 16713;

    explicit CKlausurMatrixStundenView(QWidget* parent = nullptr);
    ~CKlausurMatrixStundenView() override;

    // The candidate slots of the exam's week; without an exam the heading
    // row only.
    void Neu(CKlausur* klausur, const std::vector<CKurs*>& kurse);
    // A click on a row: the weekday and period handed on, the slot made
    // current.
    void ZeileGewaehlt(int zeile);
    void SetSlotGewaehlt(std::function<void(int wochentag, int stunde)> fn) { m_fnSlot = std::move(fn); }

    [[nodiscard]] CVSFlexGridEx& Grid() const { return *m_pGrid; }
    [[nodiscard]] const std::vector<CKlausurMatrixSlot>& Slots() const { return m_aSlots; }

private:
    CVSFlexGridEx* m_pGrid = nullptr;
    std::vector<CKlausurMatrixSlot> m_aSlots;
    std::function<void(int, int)> m_fnSlot;
};

class CKlausurMatrixDetailView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kGrid = 16713;

    explicit CKlausurMatrixDetailView(QWidget* parent = nullptr);
    ~CKlausurMatrixDetailView() override;

    void Zeigen(std::vector<CKlausurMatrixDetail> zeilen);
    void Leeren() { Zeigen({}); }
    // A click on a student row makes the student the current element.
    void ZeileGewaehlt(int zeile);

    [[nodiscard]] CVSFlexGridEx& Grid() const { return *m_pGrid; }

private:
    CVSFlexGridEx* m_pGrid = nullptr;
    std::vector<CKlausurMatrixDetail> m_aZeilen;
};

// "Neue Klausur anlegen": OK needs a name.
class CDlgKlausurName final : public QDialog {
    Q_OBJECT
public:
    explicit CDlgKlausurName(QWidget* parent = nullptr);
    void accept() override;

    [[nodiscard]] std::string Name() const;
    [[nodiscard]] std::string Text() const;
    [[nodiscard]] QLineEdit& NameFeld() const { return *m_pName; }
    [[nodiscard]] QLineEdit& TextFeld() const { return *m_pText; }

private:
    QLineEdit* m_pName = nullptr;
    QLineEdit* m_pText = nullptr;
};

// The print dialog of the matrix list: the courses of the matrix to print,
// the caption layout and the page set-up; the values are the descriptor's.
class CKlausurMatrixDruckDlg final : public QDialog {
    Q_OBJECT
public:
    CKlausurMatrixDruckDlg(CFensterKlausurMatrix& fenster, std::vector<CKurs*> angeboten, QWidget* parent = nullptr);

    void OnAuswahl();
    void OnLayout();
    void OnSeite();
    void UpdateAuswahl();
    void accept() override;

    [[nodiscard]] int GetListe() const { return 102; }
    [[nodiscard]] const std::vector<CKurs*>& Kurse() const { return m_apKurse; }
    [[nodiscard]] QGroupBox& KurseGruppe() const { return *m_pGruppe; }
    std::array<int, 3> m_aWerte{};

private:
    CFensterKlausurMatrix& m_rFenster;
    std::vector<CKurs*> m_apAngeboten;
    std::vector<CKurs*> m_apKurse;
    QGroupBox* m_pGruppe = nullptr;
};
