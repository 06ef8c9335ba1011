#pragma once
// CAutoSaveTimer: the timer of the automatic backup. The document asks the
// shell for its backup timer (timer 1, the interval in milliseconds); the
// shell starts this timer with it, which calls AutoSaveTimerProc on every
// tick on the interface thread, and stops it when the document kills it.

#include <QObject>
#include <QTimer>

class CAutoSaveTimer final : public QObject {
    Q_OBJECT
public:
    explicit CAutoSaveTimer(QObject* parent = nullptr);

    // (Re)starts the timer with the interval.
    void Starten(int millisekunden);
    void Stoppen();
    [[nodiscard]] bool IsAktiv() const { return m_Timer.isActive(); }
    [[nodiscard]] int GetIntervall() const { return m_Timer.interval(); }

private:
    QTimer m_Timer;
};
