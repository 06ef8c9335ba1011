#pragma once
// CSplashDlg: the box shown over the main window at start-up when no file
// came from the command line. It closes itself at the first tick of its
// timer (200, every 5000 ms) or at a click, but only while closing is
// allowed: a file loaded under the splash (autoload) uses it as its
// progress display and forbids closing until the load is over. The link
// opens the program's web address.

#include <QDialog>

class CWebLink;
class QLabel;
class QProgressBar;

class CSplashDlg final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTimerId = 200;
    static constexpr int kTimerMs = 5000;

    explicit CSplashDlg(QWidget* owner);
    ~CSplashDlg() override;

    // Centres the box over the rectangle (the screen when the owner is
    // maximised, else the owner's normal rectangle), shows it, dispatches
    // the pending events, allows closing and starts the timer.
    void Zeigen(const QRect& ueber);

    // Whether the box may close (the load under it is over).
    void SetSchliessenErlaubt(bool erlaubt) { m_bSchliessenErlaubt = erlaubt; }
    [[nodiscard]] bool IsSchliessenErlaubt() const { return m_bSchliessenErlaubt; }

    // The progress display of a load under the splash.
    void SetFortschritt(qint64 position, qint64 bereich, const QString& text);

    // A tick of timer 200: closes while closing is allowed.
    void TimerTick();
    [[nodiscard]] bool IsTimerAktiv() const { return m_nTimer != 0; }

protected:
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Schliessen();

    QLabel* m_pText = nullptr;  // control 16686
    QProgressBar* m_pFortschritt = nullptr;
    CWebLink* m_pLink = nullptr;  // control 16742
    int m_nTimer = 0;
    bool m_bSchliessenErlaubt = false;
};
