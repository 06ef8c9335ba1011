#pragma once
// CPaGewichtungDlg: the weights of the break-supervision rating
// ("Gewichtung"): one slider 0..9 per rule, from "unwichtig" to "extrem
// wichtig", and the most supervisions per teacher and day. "Übernahme"
// takes them into the model; closing otherwise changes nothing.

#include <array>

#include <QDialog>

#include "substitution/padaten.h"

class QLineEdit;
class QPushButton;
class QSlider;

class CPaGewichtungDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CPaGewichtungDlg(CPaDaten& daten, QWidget* parent = nullptr);

    // Opens the dialog when the user has the right; true when the settings
    // were taken.
    static bool Oeffnen(CPaDaten& daten, QWidget* parent);

    std::array<QSlider*, CPaGewichte::kAnzahl> m_apRegler{};  // in the order of the settings
    QLineEdit* m_pMaxProTag = nullptr;                         // 13126
    QPushButton* m_pUebernahme = nullptr;                      // 12656
    QPushButton* m_pAbbrechen = nullptr;

private:
    void OnUebernahme();

    CPaDaten& m_Daten;
};
