#pragma once
// CPlDlgPropSheet: the property sheet of a planning window's form pane
// with its pages: the information on the current lesson and row
// (CPlDlgPPInfo), the list of unplaced lessons (CPDlgPropNvp, also a drop
// target that takes hours out of the timetable) and the planning history
// with undo (CPlDlgPPHist).

#include <QTabWidget>
#include <QWidget>

class CPDlgFrm;
class CPlDlgPPTausch;
class CVSFlexGrid;
class QCheckBox;
class QLabel;
class QPushButton;

class CPlDlgPPInfo final : public QWidget {
    Q_OBJECT
public:
    explicit CPlDlgPPInfo(CPDlgFrm& frm, QWidget* parent = nullptr);
    void Fill();
    [[nodiscard]] QLabel* Wert(int id) const;

private:
    CPDlgFrm& m_Frm;
};

class CPDlgPropNvp final : public QWidget {
    Q_OBJECT
public:
    explicit CPDlgPropNvp(CPDlgFrm& frm, QWidget* parent = nullptr);
    void ShowCount();
    void Fill();
    void HighlightRow(int zeile);
    // A row of the list was chosen: its lesson becomes current.
    void OnSelChangeGrid();
    // Starts a drag of the planning grid's current lesson from the list.
    void StartZiehen();
    // A drop of placed hours or of a lesson takes them out of the timetable;
    // a drag that started in this list is refused.
    bool OnDrop();
    // The drag ended: its flags and the drag object go.
    void OnDragEnde();
    [[nodiscard]] CVSFlexGrid* Grid() const { return m_pGrid; }
    [[nodiscard]] QCheckBox* Alle() const { return m_pAlle; }
    [[nodiscard]] QLabel* Anzahl() const { return m_pAnzahl; }

private:
    CPDlgFrm& m_Frm;
    CVSFlexGrid* m_pGrid = nullptr;
    QLabel* m_pAnzahl = nullptr;
    QCheckBox* m_pAlle = nullptr;
    int m_nGemerkt = 1;
    int m_nHervor = -1;
    int m_nBesetzt = 0;  // re-entry count of the selection handler
    bool m_bHierGestartet = false;  // the drag started in this list
};

class CPlDlgPPHist final : public QWidget {
    Q_OBJECT
public:
    explicit CPlDlgPPHist(CPDlgFrm& frm, QWidget* parent = nullptr);
    void Fill();
    void OnUndo();
    void OnDelete();
    void OnSelChangeGrid();
    [[nodiscard]] CVSFlexGrid* Grid() const { return m_pGrid; }
    [[nodiscard]] QPushButton* Undo() const { return m_pUndo; }
    [[nodiscard]] QPushButton* Loeschen() const { return m_pLoeschen; }

private:
    CPDlgFrm& m_Frm;
    CVSFlexGrid* m_pGrid = nullptr;
    QPushButton* m_pUndo = nullptr;
    QPushButton* m_pLoeschen = nullptr;
};

class CPlDlgPropSheet final : public QTabWidget {
    Q_OBJECT
public:
    CPlDlgPropSheet(CPDlgFrm& frm, QWidget* parent = nullptr);

    // Alt+Right (+1) and Alt+Left (-1): before the first page the focus goes
    // to the lesson edit; the next step forward lands on the first page.
    void StepPage(int schritt);
    void RefreshPages();
    void RefreshPage(int art, int argument);

    [[nodiscard]] CPlDlgPPInfo* Info() const { return m_pInfo; }
    [[nodiscard]] CPDlgPropNvp* Nvp() const { return m_pNvp; }
    [[nodiscard]] CPlDlgPPHist* Hist() const { return m_pHist; }
    // The swap-chain page (planning dialog only).
    [[nodiscard]] CPlDlgPPTausch* Tausch() const { return m_pTausch; }

private:
    CPDlgFrm& m_Frm;
    CPDlgPropNvp* m_pNvp = nullptr;
    CPlDlgPPInfo* m_pInfo = nullptr;
    CPlDlgPPHist* m_pHist = nullptr;
    CPlDlgPPTausch* m_pTausch = nullptr;
    bool m_bFokusVerlassen = false;
};
