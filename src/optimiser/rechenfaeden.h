#pragma once
// CRechenFaeden: a small set of worker threads of one optimiser run. Each
// worker works on the run's school with a worker context of its own (its
// own evaluation, the run's other parts); the thread that hands out the work
// takes part as worker 0. The work is a number of tasks numbered from 0; each
// task is done by exactly one worker, whichever takes it first, and
// `Ausfuehren` returns once all are done: a worker that is late takes none.
//
// The rounds are short (a score matrix's rows, some microseconds each) and
// follow each other closely, so a worker waits for the next round by
// watching for some microseconds before it sleeps on the round word; the
// caller watches as briefly for the last task to end, then sleeps until the
// worker that ends it wakes it. Nobody spins on a loaded machine.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

class COptKontext;
class CSchule;

class CRechenFaeden {
public:
    // `faeden` workers (at least 1) for the school and run context current
    // in the calling thread.
    explicit CRechenFaeden(int faeden);
    CRechenFaeden(const CRechenFaeden&) = delete;
    CRechenFaeden& operator=(const CRechenFaeden&) = delete;
    ~CRechenFaeden();

    [[nodiscard]] int Faeden() const { return static_cast<int>(m_apKontexte.size()); }
    [[nodiscard]] bool FuerSchule(const CSchule& schule) const { return &m_schule == &schule; }
    // The worker's context (0: the calling thread's while it works).
    [[nodiscard]] COptKontext& Kontext(int faden) { return *m_apKontexte[static_cast<std::size_t>(faden)]; }
    // What the calling thread does while the workers work: first `vorher`
    // in its own context, then tasks as worker 0 (in its own context or in
    // worker 0's), then `nachher` in its own context.
    struct CMitarbeit {
        std::function<void()> vorher;
        bool eigenerKontext = false;
        std::function<void()> nachher;
    };
    // Runs aufgabe(task, worker) for every task 0 .. anzahl - 1, each in the
    // worker's context.
    void Ausfuehren(int anzahl, const std::function<void(int, int)>& aufgabe, const CMitarbeit& mitarbeit);
    void Ausfuehren(int anzahl, const std::function<void(int, int)>& aufgabe) { Ausfuehren(anzahl, aufgabe, {}); }

private:
    void Arbeiten(int faden);
    // Takes and does tasks of the round `runde` until none is left.
    void Abarbeiten(std::uint32_t runde, int faden);
    // Waits until a round after `gesehen` begins (its number) or the workers
    // end (nothing).
    [[nodiscard]] bool NeueRunde(std::uint32_t gesehen, std::uint32_t& runde);
    // Wakes the workers asleep on the round word.
    void Wecken();

    CSchule& m_schule;
    std::vector<std::unique_ptr<COptKontext>> m_apKontexte;  // one per worker
    // The round's number, its number of tasks and its next task not taken.
    std::atomic<std::uint64_t> m_nStand{0};
    std::atomic<const std::function<void(int, int)>*> m_pAufgabe{nullptr};
    std::atomic<int> m_nFertig{0};  // tasks of the round done
    std::atomic<int> m_nSchlafend{0};           // workers asleep on the round word
    std::atomic<bool> m_bAufruferWartet{false};  // the caller sleeps until the round's last task ends
    std::atomic<bool> m_bEnde{false};
    std::vector<std::thread> m_aThreads;  // workers 1 .. (last: they use the members above)
};

// The number of worker threads a setting of 0 stands for: the machine's
// cores.
int RechenFaedenStandard();
