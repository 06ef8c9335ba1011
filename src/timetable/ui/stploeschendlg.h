#pragma once
// Dialog 1060 of the command "Stundenplan löschen": two check boxes in the
// group "Auswahl (Bereich)", keep the fixed periods (10394) and delete only
// the ignored lessons' periods (10396).

#include <QDialog>

class QCheckBox;
class StpLoeschenOptionen;

class CStpLoeschenDlg final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kIdFixBleibt = 10394;
    static constexpr int kIdBereich = 10395;
    static constexpr int kIdNurIgnorierte = 10396;

    explicit CStpLoeschenDlg(QWidget* parent = nullptr);
    ~CStpLoeschenDlg() override;

    // Shows the choices, runs modally and on OK writes the check boxes back;
    // true for OK.
    bool Ausfuehren(StpLoeschenOptionen& wahl);

    [[nodiscard]] QCheckBox* FixBleibt() const { return m_pFixBleibt; }
    [[nodiscard]] QCheckBox* NurIgnorierte() const { return m_pNurIgnorierte; }

private:
    QCheckBox* m_pFixBleibt = nullptr;
    QCheckBox* m_pNurIgnorierte = nullptr;
};
