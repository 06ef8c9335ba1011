#pragma once
// The main window's side of AutoInfo: due outputs reported by the scheduler
// (from any thread) are queued onto the interface thread, where the
// question is asked when the rule wants it and the output of message 0x8014
// runs. While the close request is handled the outputs run at once, before
// the window goes.

#include <functional>

#include <QObject>

#include "publishing/autoinfo_regeln.h"

class CAutoInfoRahmen final : public QObject, public IAutoInfoMelder {
    Q_OBJECT
public:
    // `gesperrt`: a long operation runs, no document is open or it is busy.
    CAutoInfoRahmen(QObject* parent, std::function<bool()> gesperrt);
    ~CAutoInfoRahmen() override;

    void AutoInfoMelden(int art, bool fragen) override;
    // The handler of message 0x8014: wParam 1 the static output, any other
    // value the monitor output; 1 nothing done, -1 start date outside the
    // school year, 0 after the run.
    int OnAutoInfo(int wParam, int lParam);
    // AutoInfoCheck for the close request (event 2), run at once.
    void BeimSchliessen();

private:
    void Ausfuehren(int art, bool fragen);

    std::function<bool()> m_fnGesperrt;
    bool m_bSofort = false;
};
