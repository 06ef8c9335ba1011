#include "base/dienstregister.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <utility>

CDienstRegister::~CDienstRegister()
{
    // A static object that unregisters in its destructor after the program
    // state is gone then finds an empty table.
    for (CPlatz& platz : m_Plaetze) {
        platz.m_pSchluessel.store(nullptr, std::memory_order_release);
        platz.m_pEintrag.reset();
    }
}

std::size_t CDienstRegister::Start(const void* schluessel)
{
    // Keys are addresses of one-byte objects; mix the bits so that
    // neighbours do not crowd one run.
    auto wert = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(schluessel));
    wert ^= wert >> 17;
    wert *= 0x9E3779B97F4A7C15ULL;
    return static_cast<std::size_t>(wert >> 40) % kPlaetze;
}

dienstregister_detail::CEintrag* CDienstRegister::Finde(const void* schluessel) const
{
    std::size_t i = Start(schluessel);
    for (std::size_t n = 0; n < kPlaetze; ++n, i = (i + 1) % kPlaetze) {
        const void* hier = m_Plaetze[i].m_pSchluessel.load(std::memory_order_acquire);
        if (hier == schluessel) return m_Plaetze[i].m_pEintrag.get();
        if (hier == nullptr) return nullptr;
    }
    return nullptr;
}

dienstregister_detail::CEintrag* CDienstRegister::Anlegen(const void* schluessel,
                                                          std::unique_ptr<dienstregister_detail::CEintrag> eintrag)
{
    const std::lock_guard sperre(m_Schreiben);
    std::size_t i = Start(schluessel);
    for (std::size_t n = 0; n < kPlaetze; ++n, i = (i + 1) % kPlaetze) {
        CPlatz& platz = m_Plaetze[i];
        const void* hier = platz.m_pSchluessel.load(std::memory_order_relaxed);
        if (hier == schluessel) return platz.m_pEintrag.get();  // another thread was first
        if (hier == nullptr) {
            platz.m_pEintrag = std::move(eintrag);
            platz.m_pSchluessel.store(schluessel, std::memory_order_release);
            return platz.m_pEintrag.get();
        }
    }
    // More hook kinds than places: a build error in all but name.
    std::abort();
}

CDienstRegister::CStand CDienstRegister::Sichern() const
{
    CStand stand;
    for (const CPlatz& platz : m_Plaetze) {
        const void* schluessel = platz.m_pSchluessel.load(std::memory_order_acquire);
        if (schluessel != nullptr) stand.m_Werte.emplace_back(schluessel, platz.m_pEintrag->Kopie());
    }
    return stand;
}

void CDienstRegister::Zuruecksetzen(const CStand& stand)
{
    const std::lock_guard sperre(m_Schreiben);
    for (CPlatz& platz : m_Plaetze) {
        const void* schluessel = platz.m_pSchluessel.load(std::memory_order_relaxed);
        if (schluessel == nullptr) continue;
        const dienstregister_detail::CEintrag* gesichert = nullptr;
        for (const auto& [s, wert] : stand.m_Werte) {
            if (s == schluessel) gesichert = wert.get();
        }
        if (gesichert != nullptr) {
            platz.m_pEintrag->Uebernimm(*gesichert);
        } else {
            platz.m_pEintrag->Leeren();
        }
    }
}

std::size_t CDienstRegister::Anzahl() const
{
    std::size_t anzahl = 0;
    for (const CPlatz& platz : m_Plaetze) {
        if (platz.m_pSchluessel.load(std::memory_order_acquire) != nullptr) ++anzahl;
    }
    return anzahl;
}

void CDienstRegister::MitschriftBeginnen()
{
    const std::lock_guard sperre(m_Schreiben);
    // What changed since the last record ended was written outside one.
    if (m_bWache.load(std::memory_order_relaxed)) WacheVergleichen();
    m_Mitschrift = CMitschrift{};
    m_bMitschrift.store(true, std::memory_order_relaxed);
}

CDienstRegister::CMitschrift CDienstRegister::MitschriftBeenden()
{
    const std::lock_guard sperre(m_Schreiben);
    m_bMitschrift.store(false, std::memory_order_relaxed);
    if (m_bWache.load(std::memory_order_relaxed)) m_WacheStand = Sichern();
    return std::exchange(m_Mitschrift, CMitschrift{});
}

void CDienstRegister::Notieren(const void* schluessel, const dienstregister_detail::CEintrag& eintrag)
{
    const std::lock_guard sperre(m_Schreiben);
    if (!m_bMitschrift.load(std::memory_order_relaxed)) return;
    for (const auto& [s, wert] : m_Mitschrift.m_Werte) {
        if (s == schluessel) return;
    }
    m_Mitschrift.m_Werte.emplace_back(schluessel, eintrag.Kopie());
}

void CDienstRegister::Zuruecknehmen(const CMitschrift& mitschrift)
{
    const std::lock_guard sperre(m_Schreiben);
    // A module's registrations taken back are no write of anybody's: what
    // changed before counts, then the watch looks on from what is left.
    const bool wache = m_bWache.load(std::memory_order_relaxed) && !m_bMitschrift.load(std::memory_order_relaxed);
    if (wache) WacheVergleichen();
    for (const auto& [schluessel, wert] : mitschrift.m_Werte) {
        if (dienstregister_detail::CEintrag* eintrag = Finde(schluessel)) eintrag->Uebernimm(*wert);
    }
    if (wache) m_WacheStand = Sichern();
}

std::size_t CDienstRegister::AnzahlBesetzt() const
{
    std::size_t anzahl = 0;
    for (const CPlatz& platz : m_Plaetze) {
        if (platz.m_pSchluessel.load(std::memory_order_acquire) != nullptr && !platz.m_pEintrag->IstLeer()) ++anzahl;
    }
    return anzahl;
}

void CDienstRegister::WacheBeginnen()
{
    const std::lock_guard sperre(m_Schreiben);
    m_Fremd.clear();
    m_WacheStand = Sichern();
    m_bWache.store(true, std::memory_order_relaxed);
}

std::vector<std::string> CDienstRegister::WacheBeenden()
{
    const std::lock_guard sperre(m_Schreiben);
    if (m_bWache.load(std::memory_order_relaxed) && !m_bMitschrift.load(std::memory_order_relaxed)) WacheVergleichen();
    m_bWache.store(false, std::memory_order_relaxed);
    m_WacheStand = CStand{};
    return std::exchange(m_Fremd, {});
}

void CDienstRegister::WacheNotieren(const char* schluessel)
{
    const std::lock_guard sperre(m_Schreiben);
    if (!m_bWache.load(std::memory_order_relaxed) || m_bMitschrift.load(std::memory_order_relaxed)) return;
    WacheName(schluessel);
}

void CDienstRegister::WacheVergleichen()
{
    for (const CPlatz& platz : m_Plaetze) {
        const void* schluessel = platz.m_pSchluessel.load(std::memory_order_acquire);
        if (schluessel == nullptr) continue;
        const dienstregister_detail::CEintrag* vorher = nullptr;
        for (const auto& [s, wert] : m_WacheStand.m_Werte) {
            if (s == schluessel) vorher = wert.get();
        }
        // A slot counts when it holds something it did not hold before; one
        // emptied (an object that leaves its own slot as it goes) registers
        // nothing.
        const bool geaendert = !platz.m_pEintrag->IstLeer() && (vorher == nullptr || !platz.m_pEintrag->WieVorher(*vorher));
        if (geaendert) WacheName(platz.m_pEintrag->Name());
    }
    m_WacheStand = Sichern();
}

void CDienstRegister::WacheName(const char* schluessel)
{
    // The type's name as the source spells it.
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> lesbar(abi::__cxa_demangle(schluessel, nullptr, nullptr, &status),
                                                             &std::free);
    std::string name = status == 0 && lesbar ? std::string(lesbar.get()) : std::string(schluessel);
    if (std::find(m_Fremd.begin(), m_Fremd.end(), name) == m_Fremd.end()) m_Fremd.push_back(std::move(name));
}
