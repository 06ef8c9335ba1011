#pragma once
// CStatusBarEx: the main window's status bar. Besides its panes it carries
// a progress display (a progress bar and a text field) that covers the
// whole bar while an operation runs, and it shows short messages in its
// first pane, with an alarm form for warnings.

#include <QStatusBar>
#include <string>

#include "base/statusleiste.h"

class QLabel;
class QProgressBar;

class CStatusBarEx final : public QStatusBar, public CStatusLeiste {
    Q_OBJECT
public:
    static constexpr int kTextFeldId = 0xffff;

    explicit CStatusBarEx(QWidget* parent = nullptr);

    void StartProgress(int maximum, int textNr) override;
    void StartProgressText(int maximum, std::string_view titel) override;
    void StepProgress(int position, std::string_view detail) override;
    void HideProgress() override;
    void SetProgressText(std::string_view text) override;
    void ShowAlert(std::string_view text, int flags) override;
    void SetPaneTextId(int textNr, int zeile, int flags) override;

    [[nodiscard]] bool IsProgressVisible() const { return m_bSichtbar; }
    [[nodiscard]] QProgressBar* Balken() const { return m_pBalken; }
    [[nodiscard]] QLabel* TextFeld() const { return m_pTextFeld; }
    [[nodiscard]] QLabel* Pane0() const { return m_pPane0; }
    // How often the bar was moved and the pane style set (for tests).
    [[nodiscard]] int GetBalkenSchritte() const { return m_nBalkenSchritte; }
    [[nodiscard]] int GetStilWechsel() const { return m_nStilWechsel; }
    [[nodiscard]] int GetPieptoene() const { return m_nPieptoene; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Anordnen();

    QWidget* m_pDeckel = nullptr;  // covers the panes while the display runs
    QProgressBar* m_pBalken = nullptr;
    QLabel* m_pTextFeld = nullptr;
    QLabel* m_pPane0 = nullptr;
    std::string m_strTitel;
    std::string m_strDetail;
    bool m_bSichtbar = false;
    int m_nBalkenBreite = 200;
    int m_nMaximum = 1;
    int m_nLetzterSchritt = 0;
    std::string m_strZuletzt;
    bool m_bAlarm = false;
    int m_nBalkenSchritte = 0;
    int m_nStilWechsel = 0;
    int m_nPieptoene = 0;
};
