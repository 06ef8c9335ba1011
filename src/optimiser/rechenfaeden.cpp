#include "optimiser/rechenfaeden.h"

#include <algorithm>
#include <chrono>

#include "model/schule.h"
#include "optimiser/optkontext.h"

namespace {

// The state of the rounds in one word: the round's number, its number of
// tasks and its next task not taken. A task is taken by raising the word,
// which succeeds only while the word still holds the round and a task is
// left: a worker late for a round can take nothing of it or of the next.
constexpr std::uint32_t Runde(std::uint64_t stand) { return static_cast<std::uint32_t>(stand >> 32U); }
constexpr std::uint32_t Anzahl(std::uint64_t stand) { return static_cast<std::uint32_t>(stand >> 16U) & 0xFFFFU; }
constexpr std::uint32_t Naechste(std::uint64_t stand) { return static_cast<std::uint32_t>(stand) & 0xFFFFU; }
constexpr int kRundeMax = 0xFFFF;  // tasks of one round

// How long a worker watches for the next round before it sleeps.
constexpr auto kWachDauer = std::chrono::microseconds(2000);

void Pause()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#else
    std::this_thread::yield();
#endif
}

}  // namespace

int RechenFaedenStandard() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

CRechenFaeden::CRechenFaeden(int faeden) : m_schule(TheSchule())
{
    COptKontext& lauf = TheOptKontext();
    const int anzahl = std::max(faeden, 1);
    for (int i = 0; i < anzahl; ++i) m_apKontexte.push_back(std::make_unique<COptKontext>(lauf));
    for (int i = 1; i < anzahl; ++i) m_aThreads.emplace_back([this, i]() { Arbeiten(i); });
}

CRechenFaeden::~CRechenFaeden()
{
    {
        const std::lock_guard<std::mutex> sperre(m_mutex);
        m_bEnde.store(true);
    }
    m_neu.notify_all();
    for (std::thread& faden : m_aThreads) faden.join();
    // The worker contexts go while the run's school is current: their
    // parts may ask for it.
    const CSchulAuswahl schule(m_schule);
    m_apKontexte.clear();
}

void CRechenFaeden::Ausfuehren(int anzahl, const std::function<void(int, int)>& aufgabe, const CMitarbeit& mitarbeit)
{
    if (anzahl <= 0) {
        if (mitarbeit.vorher) mitarbeit.vorher();
        if (mitarbeit.nachher) mitarbeit.nachher();
        return;
    }
    if (anzahl > kRundeMax) {
        // More tasks than one round holds: the first round's tasks, then the
        // others in rounds of their own.
        const std::function<void(int, int)> rest = [&aufgabe](int i, int faden) { aufgabe(i + kRundeMax, faden); };
        Ausfuehren(kRundeMax, aufgabe, mitarbeit);
        Ausfuehren(anzahl - kRundeMax, rest);
        return;
    }
    // The round's task first, then the word: a worker that sees the round
    // sees its task.
    m_pAufgabe.store(&aufgabe, std::memory_order_relaxed);
    m_nFertig.store(0, std::memory_order_relaxed);
    const std::uint32_t runde = Runde(m_nStand.load(std::memory_order_relaxed)) + 1;
    m_nStand.store((static_cast<std::uint64_t>(runde) << 32U) | (static_cast<std::uint64_t>(anzahl) << 16U));
    if (m_nSchlafend.load() > 0) {
        { const std::lock_guard<std::mutex> sperre(m_mutex); }
        m_neu.notify_all();
    }
    if (mitarbeit.vorher) mitarbeit.vorher();
    if (mitarbeit.eigenerKontext) {
        Abarbeiten(runde, 0);
    } else {
        const COptKontextAuswahl kontext(*m_apKontexte.front());
        Abarbeiten(runde, 0);
    }
    if (mitarbeit.nachher) mitarbeit.nachher();
    for (int i = 0; m_nFertig.load(std::memory_order_acquire) != anzahl; ++i) {
        if (i < 4096) {
            Pause();
        } else {
            std::this_thread::yield();
        }
    }
}

void CRechenFaeden::Abarbeiten(std::uint32_t runde, int faden)
{
    std::uint64_t stand = m_nStand.load(std::memory_order_acquire);
    for (;;) {
        // A task of this round only: the next round's tasks are taken by
        // whoever sees that round begin.
        if (Runde(stand) != runde || Naechste(stand) >= Anzahl(stand)) return;
        if (!m_nStand.compare_exchange_weak(stand, stand + 1, std::memory_order_acq_rel, std::memory_order_acquire)) {
            continue;
        }
        (*m_pAufgabe.load(std::memory_order_relaxed))(static_cast<int>(Naechste(stand)), faden);
        m_nFertig.fetch_add(1, std::memory_order_release);
        stand = m_nStand.load(std::memory_order_acquire);
    }
}

bool CRechenFaeden::NeueRunde(std::uint32_t gesehen, std::uint32_t& runde)
{
    const auto neu = [this, gesehen, &runde]() {
        runde = Runde(m_nStand.load());
        return runde != gesehen;
    };
    // Watching gives way to other threads after a while, so that a machine
    // with more threads than cores is not held up.
    const auto beginn = std::chrono::steady_clock::now();
    for (int i = 1; !m_bEnde.load(std::memory_order_relaxed); ++i) {
        if (neu()) return true;
        if (i < 2048) {
            Pause();
        } else {
            std::this_thread::yield();
        }
        if (i % 256 == 0 && std::chrono::steady_clock::now() - beginn > kWachDauer) break;
    }
    std::unique_lock<std::mutex> sperre(m_mutex);
    m_nSchlafend.fetch_add(1);
    m_neu.wait(sperre, [this, &neu]() { return m_bEnde.load() || neu(); });
    m_nSchlafend.fetch_sub(1);
    return !m_bEnde.load();
}

void CRechenFaeden::Arbeiten(int faden)
{
    const CSchulAuswahl schule(m_schule);
    const COptKontextAuswahl kontext(*m_apKontexte[static_cast<std::size_t>(faden)]);
    std::uint32_t gesehen = 0;
    std::uint32_t runde = 0;
    while (NeueRunde(gesehen, runde)) {
        Abarbeiten(runde, faden);
        gesehen = runde;
    }
}
