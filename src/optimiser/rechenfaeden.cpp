#include "optimiser/rechenfaeden.h"

#include <algorithm>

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

// How long a worker or the caller watches before it sleeps: a short spin
// (some microseconds), so that a busy machine's other threads get the core.
constexpr int kWachRunden = 1024;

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
    m_bEnde.store(true);
    // A sleeping worker wakes when the round word changes: a round of no
    // task, which nobody can take.
    const std::uint32_t runde = Runde(m_nStand.load()) + 1;
    m_nStand.store(static_cast<std::uint64_t>(runde) << 32U);
    m_nStand.notify_all();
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
    Wecken();
    if (mitarbeit.vorher) mitarbeit.vorher();
    if (mitarbeit.eigenerKontext) {
        Abarbeiten(runde, 0);
    } else {
        const COptKontextAuswahl kontext(*m_apKontexte.front());
        Abarbeiten(runde, 0);
    }
    if (mitarbeit.nachher) mitarbeit.nachher();
    // The last tasks are the workers': a short watch, then a sleep until
    // the last of them ends (it wakes the caller).
    for (int i = 0; i < kWachRunden && m_nFertig.load(std::memory_order_acquire) != anzahl; ++i) Pause();
    m_bAufruferWartet.store(true);
    for (int fertig = m_nFertig.load(); fertig != anzahl; fertig = m_nFertig.load()) m_nFertig.wait(fertig);
    m_bAufruferWartet.store(false);
}

void CRechenFaeden::Wecken()
{
    if (m_nSchlafend.load() > 0) m_nStand.notify_all();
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
        if (m_nFertig.fetch_add(1) + 1 == static_cast<int>(Anzahl(stand)) && m_bAufruferWartet.load()) {
            m_nFertig.notify_one();
        }
        stand = m_nStand.load(std::memory_order_acquire);
    }
}

bool CRechenFaeden::NeueRunde(std::uint32_t gesehen, std::uint32_t& runde)
{
    // A short watch, then a sleep on the round word until it changes: a
    // worker never keeps a core from other threads while it waits.
    for (int i = 0; i < kWachRunden; ++i) {
        if (m_bEnde.load(std::memory_order_relaxed)) return false;
        runde = Runde(m_nStand.load(std::memory_order_acquire));
        if (runde != gesehen) return true;
        Pause();
    }
    for (;;) {
        m_nSchlafend.fetch_add(1);
        const std::uint64_t stand = m_nStand.load();
        runde = Runde(stand);
        if (m_bEnde.load() || runde != gesehen) {
            m_nSchlafend.fetch_sub(1);
            return !m_bEnde.load();
        }
        m_nStand.wait(stand);
        m_nSchlafend.fetch_sub(1);
    }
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
