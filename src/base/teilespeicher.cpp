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

void* CTeileSpeicher::Finde(const void* schluessel) const
{
    const auto it = m_teile.find(schluessel);
    return it != m_teile.end() ? it->second.get() : nullptr;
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
        Halter teil = std::move(it->second);
        m_teile.erase(it);
        teil.reset();
    }
    m_teile.clear();
}
