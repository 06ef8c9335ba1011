#pragma once
// The AutoInfo thread: wakes once a tick, calls its check every 15th tick,
// and keeps the state word of its owner (0 start requested, 1 running,
// 2 stop requested, 3 stopped). Stopping wakes it at once and joins it.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class CAutoInfoFaden {
public:
    // Sets the state to 0 and starts the thread at the lowest priority.
    CAutoInfoFaden(std::atomic<int>& zustand, std::chrono::milliseconds takt, std::function<void()> pruefen);
    // Stops the thread.
    ~CAutoInfoFaden();
    CAutoInfoFaden(const CAutoInfoFaden&) = delete;
    CAutoInfoFaden& operator=(const CAutoInfoFaden&) = delete;

    // Requests the stop (state 2 while 0 or 1), wakes the thread and waits
    // for its end; the state is 3 afterwards. Nothing when it has ended.
    void Stop();
    // Whether the thread was started and has not stopped (state 0 or 1).
    [[nodiscard]] bool Laeuft() const;

    // Ticks between two checks.
    static constexpr int kTakteProPruefung = 15;

private:
    void Lauf(const std::stop_token& halt);

    std::atomic<int>& m_nZustand;
    std::chrono::milliseconds m_Takt;
    std::function<void()> m_fnPruefen;
    std::mutex m_Mutex;
    std::condition_variable_any m_Wecker;
    std::jthread m_Faden;  // last: starts after the fields above exist
};
