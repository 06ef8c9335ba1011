#pragma once
// CFpaTagKopierenDlg: the dialog "Zuordnung eines Tages kopieren" of the
// Finnish period planning: the day whose assignments are copied and the day
// they are copied into, both days of the school's time grid.

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QLabel;

class CFpaTagKopierenDlg final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDialogId = 1105;
    static constexpr int kVonTextId = 10725;
    static constexpr int kVonId = 10726;
    static constexpr int kNachTextId = 10727;
    static constexpr int kNachId = 10729;

    explicit CFpaTagKopierenDlg(QWidget* parent = nullptr);

    // The two days after OK, each within 1..days; when both are the same,
    // the day copied from moves one down (one up from day 1).
    void accept() override;

    [[nodiscard]] QComboBox* Von() const { return m_pVon; }
    [[nodiscard]] QComboBox* Nach() const { return m_pNach; }
    [[nodiscard]] QDialogButtonBox* Knoepfe() const { return m_pKnoepfe; }

    int m_nVon = 1;
    int m_nNach = 2;

private:
    QComboBox* m_pVon = nullptr;
    QComboBox* m_pNach = nullptr;
    QDialogButtonBox* m_pKnoepfe = nullptr;
};

// The days (from 1) brought into a grid of `tage` days; the same day twice
// becomes the day before and that day (day 2 and day 1 for day 1).
void FpaTageKorrigieren(int tage, int& von, int& nach);
