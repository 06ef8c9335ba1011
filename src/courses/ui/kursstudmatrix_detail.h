#pragma once
// The two small widgets of the course x student matrix: the detail pane
// under the matrix with the current student's choice for the current
// course and its collisions, and the settings dialog (4214).

#include <QDialog>
#include <QWidget>

class CKurs;
class CStudent;
class CVSFlexGrid;
class QCheckBox;

class CKursStudMatrixDetailView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDialogId = 4132;
    static constexpr int kHilfe = 135203;

    explicit CKursStudMatrixDetailView(QWidget* parent = nullptr);
    // The choice of the student for the course and its collisions; nulls
    // empty the pane.
    void Fill(const CStudent* student, const CKurs* kurs);
    [[nodiscard]] CVSFlexGrid& Grid() const { return *m_pGrid; }

private:
    CVSFlexGrid* m_pGrid;
};

// CKSMSettingsDlg: "Neue Kurswahlen erlauben" and "Studentenname senkrecht".
class CKSMSettingsDlg final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDialogId = 4214;

    CKSMSettingsDlg(bool neueWahlen, bool senkrecht, QWidget* parent = nullptr);
    [[nodiscard]] bool NeueWahlen() const;
    [[nodiscard]] bool Senkrecht() const;
    [[nodiscard]] QCheckBox& NeueWahlenBox() const { return *m_pNeu; }
    [[nodiscard]] QCheckBox& SenkrechtBox() const { return *m_pSenkrecht; }

private:
    QCheckBox* m_pNeu;
    QCheckBox* m_pSenkrecht;
};
