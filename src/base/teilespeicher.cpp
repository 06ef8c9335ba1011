#include "base/teilespeicher.h"

#include <utility>

namespace {

thread_local CTeileSpeicher* t_pSchulTeile = nullptr;

}  // namespace

CTeileSpeicher& SchulTeile()
{
    if (t_pSchulTeile != nullptr) return *t_pSchulTeile;
    thread_local CTeileSpeicher eigene;
    return eigene;
}

CTeileSpeicher* SchulTeileWaehlen(CTeileSpeicher* teile) { return std::exchange(t_pSchulTeile, teile); }

void* CTeileSpeicher::FindeInTabelle(const void* schluessel) const
{
    const auto it = m_teile.find(schluessel);
    if (it == m_teile.end()) return nullptr;
    m_zuletzt[Platz(schluessel)].store(&*it, std::memory_order_release);
    return it->second.get();
}

void* CTeileSpeicher::Ablegen(const void* schluessel, Halter teil)
{
    void* roh = teil.get();
    m_teile.insert_or_assign(schluessel, std::move(teil));
    m_reihenfolge.push_back(schluessel);
    return roh;
}

void CTeileSpeicher::Leeren()
{
    // A part's destructor may still ask for an older part, so each part
    // leaves the table only when its turn comes.
    while (!m_reihenfolge.empty()) {
        const void* schluessel = m_reihenfolge.back();
        m_reihenfolge.pop_back();
        const auto it = m_teile.find(schluessel);
        if (it == m_teile.end()) continue;
        // The part is no longer found while it goes.
        std::atomic<const Eintrag*>& platz = m_zuletzt[Platz(schluessel)];
        if (platz.load(std::memory_order_relaxed) == &*it) platz.store(nullptr, std::memory_order_release);
        Halter teil = std::move(it->second);
        m_teile.erase(it);
        teil.reset();
    }
    for (auto& platz : m_zuletzt) platz.store(nullptr, std::memory_order_release);
    m_teile.clear();
}
