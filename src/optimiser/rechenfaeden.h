#pragma once
// CRechenFaeden: a small set of worker threads of one optimiser run. Each
// worker works on the run's school with a worker context of its own (its
// own evaluation, the run's other parts); the thread that hands out the work
// takes part as worker 0. The work is a number of tasks numbered from 0; each
// task is done by exactly one worker, whichever takes it first, and
// `Ausfuehren` returns once all are done: a worker that is late takes none.

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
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
    // Runs aufgabe(task, worker) for every task 0 .. anzahl - 1, each in the
    // worker's context.
    void Ausfuehren(int anzahl, const std::function<void(int, int)>& aufgabe);

private:
    void Arbeiten(int faden);
    void Abarbeiten(int faden, std::unique_lock<std::mutex>& sperre);

    CSchule& m_schule;
    std::vector<std::unique_ptr<COptKontext>> m_apKontexte;  // one per worker
    std::vector<std::thread> m_aThreads;                     // workers 1 ..
    std::mutex m_mutex;
    std::condition_variable m_neu;
    std::condition_variable m_fertig;
    const std::function<void(int, int)>* m_pAufgabe = nullptr;
    int m_nAnzahl = 0;
    int m_nNaechste = 0;  // the next task not taken
    int m_nFertig = 0;    // tasks done
    bool m_bEnde = false;
};

// The number of worker threads a setting of 0 stands for: the machine's
// cores.
int RechenFaedenStandard();
