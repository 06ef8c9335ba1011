#include "app/ui/autosavetimer.h"

#include "app/autosave.h"

CAutoSaveTimer::CAutoSaveTimer(QObject* parent) : QObject(parent)
{
    connect(&m_Timer, &QTimer::timeout, this, [] { AutoSaveTimerProc(); });
}

void CAutoSaveTimer::Starten(int millisekunden) { m_Timer.start(millisekunden); }

void CAutoSaveTimer::Stoppen() { m_Timer.stop(); }
