#include "publishing/autoinfo_faden.h"

#include <pthread.h>
#include <sched.h>

#include "publishing/infoausgabe.h"

CAutoInfoFaden::CAutoInfoFaden(std::atomic<int>& zustand, std::chrono::milliseconds takt,
                               std::function<void()> pruefen)
    : m_nZustand(zustand), m_Takt(takt), m_fnPruefen(std::move(pruefen))
{
    m_nZustand = CInfoAusgabe::kThreadStart;
    m_Faden = std::jthread([this](const std::stop_token& halt) { Lauf(halt); });
}

CAutoInfoFaden::~CAutoInfoFaden() { Stop(); }

bool CAutoInfoFaden::Laeuft() const
{
    const int zustand = m_nZustand.load();
    return m_Faden.joinable() && (zustand == CInfoAusgabe::kThreadStart || zustand == CInfoAusgabe::kThreadLaeuft);
}

void CAutoInfoFaden::Stop()
{
    if (!m_Faden.joinable()) return;
    {
        const std::lock_guard<std::mutex> sperre(m_Mutex);
        const int zustand = m_nZustand.load();
        if (zustand == CInfoAusgabe::kThreadStart || zustand == CInfoAusgabe::kThreadLaeuft) {
            m_nZustand = CInfoAusgabe::kThreadStopp;
        }
    }
    m_Faden.request_stop();
    m_Wecker.notify_all();
    m_Faden.join();
    m_nZustand = CInfoAusgabe::kThreadGestoppt;
}

void CAutoInfoFaden::Lauf(const std::stop_token& halt)
{
    // The lowest priority the platform offers; without it the thread runs
    // at the normal one.
    sched_param parameter{};
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &parameter);

    int erwartet = CInfoAusgabe::kThreadStart;
    m_nZustand.compare_exchange_strong(erwartet, CInfoAusgabe::kThreadLaeuft);
    int takte = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> sperre(m_Mutex);
            m_Wecker.wait_for(sperre, halt, m_Takt,
                              [this] { return m_nZustand.load() != CInfoAusgabe::kThreadLaeuft; });
        }
        if (m_nZustand.load() != CInfoAusgabe::kThreadLaeuft || halt.stop_requested()) break;
        if (++takte < kTakteProPruefung) continue;
        takte = 0;
        m_fnPruefen();
    }
    m_nZustand = CInfoAusgabe::kThreadGestoppt;
}
