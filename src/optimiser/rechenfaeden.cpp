#include "optimiser/rechenfaeden.h"

#include <algorithm>

#include "model/schule.h"
#include "optimiser/optkontext.h"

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
        m_bEnde = true;
    }
    m_neu.notify_all();
    for (std::thread& faden : m_aThreads) faden.join();
    // The worker contexts go while the run's school is current: their
    // parts may ask for it.
    const CSchulAuswahl schule(m_schule);
    m_apKontexte.clear();
}

void CRechenFaeden::Ausfuehren(int anzahl, const std::function<void(int, int)>& aufgabe)
{
    if (anzahl <= 0) return;
    std::unique_lock<std::mutex> sperre(m_mutex);
    m_pAufgabe = &aufgabe;
    m_nAnzahl = anzahl;
    m_nNaechste = 0;
    m_nFertig = 0;
    sperre.unlock();
    // As many workers as there are tasks besides the calling thread's first.
    const std::size_t wecken = std::min(static_cast<std::size_t>(anzahl - 1), m_aThreads.size());
    for (std::size_t i = 0; i < wecken; ++i) m_neu.notify_one();
    sperre.lock();
    {
        const COptKontextAuswahl kontext(*m_apKontexte.front());
        Abarbeiten(0, sperre);
    }
    m_fertig.wait(sperre, [this]() { return m_nFertig == m_nAnzahl; });
    m_pAufgabe = nullptr;
    m_nAnzahl = 0;
    m_nNaechste = 0;
}

void CRechenFaeden::Abarbeiten(int faden, std::unique_lock<std::mutex>& sperre)
{
    while (m_nNaechste < m_nAnzahl) {
        const int aufgabe = m_nNaechste++;
        const std::function<void(int, int)>& arbeit = *m_pAufgabe;
        sperre.unlock();
        arbeit(aufgabe, faden);
        sperre.lock();
        if (++m_nFertig == m_nAnzahl) m_fertig.notify_one();
    }
}

void CRechenFaeden::Arbeiten(int faden)
{
    const CSchulAuswahl schule(m_schule);
    const COptKontextAuswahl kontext(*m_apKontexte[static_cast<std::size_t>(faden)]);
    std::unique_lock<std::mutex> sperre(m_mutex);
    for (;;) {
        m_neu.wait(sperre, [this]() { return m_bEnde || m_nNaechste < m_nAnzahl; });
        if (m_bEnde) return;
        Abarbeiten(faden, sperre);
    }
}
