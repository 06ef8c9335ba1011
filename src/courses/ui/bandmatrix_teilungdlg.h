#pragma once
// CBandteilungDlg: the band division dialog (4166, "Bandteilung"): the
// weekly periods of the new band (1 to the band's periods - 1) and whether
// the new band takes copies of the courses.

#include <QDialog>

class QCheckBox;
class QSpinBox;

class CBandteilungDlg final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDialogId = 4166;
    static constexpr int kStundenId = 16667;
    static constexpr int kKopienId = 16671;

    CBandteilungDlg(int maximum, QWidget* parent = nullptr);

    [[nodiscard]] int Stunden() const;
    [[nodiscard]] bool Kopien() const;
    [[nodiscard]] QSpinBox* StundenFeld() const { return m_pStunden; }
    [[nodiscard]] QCheckBox* KopienFeld() const { return m_pKopien; }

private:
    QSpinBox* m_pStunden;
    QCheckBox* m_pKopien;
};
