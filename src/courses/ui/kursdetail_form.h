#pragma once
// CKursDetailForm: the read-only pane of the course-choice windows that
// shows one course in a grid row and, for a student's choice, one row per
// colliding course with the reason. The windows call ShowKurs whenever
// their current course, choice or student changes.

#include <QWidget>

struct CKursDetailAnfrage;
class CKurs;
class CVSFlexGridEx;

class CKursDetailForm final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kForm = 4167;
    static constexpr int kGridId = 16676;

    explicit CKursDetailForm(QWidget* parent = nullptr);
    ~CKursDetailForm() override;
    CKursDetailForm(const CKursDetailForm&) = delete;
    CKursDetailForm& operator=(const CKursDetailForm&) = delete;

    // Fills the grid: the course row and its collision rows, the ignore row
    // of a lesson without course, or one empty row.
    void ShowKurs(const CKursDetailAnfrage& anfrage);
    // Writes columns 0 to 6 of the row for the course and clears the error
    // column of the first data row.
    void SetKursZeile(int zeile, const CKurs& kurs);

    [[nodiscard]] CVSFlexGridEx& Grid() const { return *m_pGrid; }

private:
    // Captions, alignment and options, once.
    void InitGrid();

    CVSFlexGridEx* m_pGrid = nullptr;
};
