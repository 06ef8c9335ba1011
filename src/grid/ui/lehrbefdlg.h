#pragma once
// The dialog of the button "Lehrbefähigung aus Unterricht": whether the
// subjects, the subject groups or both are entered as teaching
// qualifications from the lessons.

#include <QDialog>

class CLe;
class QRadioButton;

class CLehrbefaehigungDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CLehrbefaehigungDlg(QWidget* parent = nullptr);

    [[nodiscard]] bool Faecher() const;
    [[nodiscard]] bool Gruppen() const;
    [[nodiscard]] QRadioButton* NurFaecher() const { return m_pFaecher; }
    [[nodiscard]] QRadioButton* NurGruppen() const { return m_pGruppen; }
    [[nodiscard]] QRadioButton* Beide() const { return m_pBeide; }

private:
    QRadioButton* m_pFaecher = nullptr;
    QRadioButton* m_pGruppen = nullptr;
    QRadioButton* m_pBeide = nullptr;
};

// Runs the dialog and, unless it is cancelled (2), enters the
// qualifications of the teacher (all teachers for none); 1 when done.
int LehrbefaehigungAusUnterricht(QWidget* parent, CLe* le);
