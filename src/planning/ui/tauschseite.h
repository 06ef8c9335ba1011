#pragma once
// CPlDlgPPTausch: the swap-chain page of the planning dialog's form pane:
// "Beginn", "Tausch", the mark button "--> x <--", the undo group with
// "1 Schritt" and "Alles", and the text of the running chain.

#include <QWidget>

class CPDlg;
class CPDlgFrm;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;

class CPlDlgPPTausch final : public QWidget {
    Q_OBJECT
public:
    CPlDlgPPTausch(CPDlgFrm& frm, CPDlg& grid, QWidget* parent = nullptr);

    void OnBegin();
    void OnSwap();
    void OnMark();
    void OnStepBack();
    void OnUndoAll();
    // Shows, hides and enables the controls and writes the chain text.
    void Refresh();
    // The planning popup menu of the grid.
    void FillPopup(QMenu& menu);

    [[nodiscard]] QPushButton* Beginn() const { return m_pBeginn; }
    [[nodiscard]] QPushButton* Tausch() const { return m_pTausch; }
    [[nodiscard]] QPushButton* Marke() const { return m_pMarke; }
    [[nodiscard]] QPushButton* Schritt() const { return m_pSchritt; }
    [[nodiscard]] QPushButton* Alles() const { return m_pAlles; }
    [[nodiscard]] QLabel* Text() const { return m_pText; }

protected:
    void contextMenuEvent(QContextMenuEvent* ereignis) override;

private:
    CPDlgFrm& m_Frm;
    CPDlg& m_Grid;
    QPushButton* m_pBeginn = nullptr;
    QPushButton* m_pTausch = nullptr;
    QPushButton* m_pMarke = nullptr;
    QGroupBox* m_pRueck = nullptr;
    QPushButton* m_pSchritt = nullptr;
    QPushButton* m_pAlles = nullptr;
    QLabel* m_pText = nullptr;
};
