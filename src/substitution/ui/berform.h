#pragma once
// CBerForm: the upper pane of the stand-by window: the stand-by subject,
// count mode, which duty of a cell is shown (n with its spin), the transfer
// into lessons and the layout switch.

#include <QWidget>

class CBerGrid;
class CBereitschaften;
class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;

class CBerForm final : public QWidget {
    Q_OBJECT
public:
    explicit CBerForm(QWidget* parent = nullptr);
    // The grid the form redraws (not owned).
    void SetGrid(CBerGrid* grid) { m_pGrid = grid; }
    // Fills the subject combo and selects the model's subject; text 26158.1
    // when there is none.
    void Start();

private:
    void NeuZeichnen();
    void QuerText();

    CBereitschaften& m_Daten;
    CBerGrid* m_pGrid = nullptr;
    QComboBox* m_pFach = nullptr;
    QCheckBox* m_pAnzahl = nullptr;
    QSpinBox* m_pN = nullptr;
    QPushButton* m_pUebernehmen = nullptr;
    QPushButton* m_pQuer = nullptr;
};
