#pragma once
// CPDlgFrm: the form pane of a planning window. It shows the current lesson
// (number edit with spin buttons, validity, subjects), in the planning
// timetable an element box that chooses the element planned, and below a
// property sheet with the planning pages: information, unplaced hours and
// history. It forwards the planning popup commands to the planning grid.

#include <QWidget>

class CElement;
class CPDlgBefehle;
class CPlDlgPropSheet;
class CUnt;
class CUntNrEdit;
class CUntNrSpin;
class IPDlgRaster;
class QComboBox;
class QLabel;

class CPDlgFrm final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kIdUntNr = 10288;

    CPDlgFrm(IPDlgRaster& raster, CPDlgBefehle& befehle, QWidget* parent = nullptr);
    ~CPDlgFrm() override;

    // Texts, the sheet, the element box, the header.
    void OnInitialUpdate();
    void ShowLessonHeader();
    void RefreshHeader();
    // Ends the grid's swap chain and empties its step list.
    void ResetSwapChain();
    // Kind 2 refills the unplaced-hours page, kind 3 the history page, each
    // only while it is the active page.
    void RefreshPage(int art, int argument);
    void SetShowAllUnplanned(bool alle);
    // Re-marks the unplaced list when the lesson, the row's element or the
    // total changed since the last call.
    void UpdateNvp();
    void UndoPlanHist();
    // The lesson edit changed (its notification).
    void OnUntGeaendert();
    void OnElementSelChange(int index);
    // Activation sets the help topic and the status text; deactivation
    // clears the time grid's marks.
    void OnActivateView(bool aktiv);
    // The help topic of the form and all its controls.
    [[nodiscard]] static int HilfeKontext();

    [[nodiscard]] IPDlgRaster& GetRaster() const { return m_Raster; }
    [[nodiscard]] CPDlgBefehle& GetBefehle() const { return m_Befehle; }
    [[nodiscard]] bool IstDialog() const { return m_bDialog; }
    [[nodiscard]] CPlDlgPropSheet* GetSheet() const { return m_pSheet; }
    [[nodiscard]] CUntNrEdit* GetUntNr() const { return m_pUntNr; }
    [[nodiscard]] QComboBox* GetElemente() const { return m_pElemente; }
    [[nodiscard]] QLabel* GetGueltigkeit() const { return m_pGueltig; }
    [[nodiscard]] QLabel* GetFaecher() const { return m_pFaecher; }

    bool m_bBeschaeftigt = false;  // a page selects a lesson itself
    bool m_bHistAufbau = false;    // the history page sets up its grid

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void focusInEvent(QFocusEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;

private:
    IPDlgRaster& m_Raster;
    CPDlgBefehle& m_Befehle;
    bool m_bDialog;
    CUntNrEdit* m_pUntNr = nullptr;
    CUntNrSpin* m_pSpin = nullptr;
    QLabel* m_pUntLabel = nullptr;
    QLabel* m_pGueltig = nullptr;
    QLabel* m_pFaecher = nullptr;
    QComboBox* m_pElemente = nullptr;
    CPlDlgPropSheet* m_pSheet = nullptr;
    // UpdateNvp's last values
    CUnt* m_pNvpUnt = nullptr;
    CElement* m_pNvpElement = nullptr;
    int m_nNvpSumme = -1;
};
