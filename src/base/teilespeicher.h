#pragma once
// A store of parts keyed by their type: each part is made on first use with
// its default constructor and lives as long as the store; the store destroys
// its parts newest first, so a part may use the parts made before it while it
// goes. The owners of state (the school, an optimiser run) keep their parts
// here, which lets a folder add a part without the owner knowing its type.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace teilespeicher_detail {

// One constant per part type; its address is the type's key.
template <class T>
inline constexpr char kSchluessel = 0;

}  // namespace teilespeicher_detail

class CTeileSpeicher {
public:
    CTeileSpeicher() = default;
    CTeileSpeicher(const CTeileSpeicher&) = delete;
    CTeileSpeicher& operator=(const CTeileSpeicher&) = delete;
    ~CTeileSpeicher() { Leeren(); }

    // The part of type T, made on first use.
    template <class T>
    T& Teil()
    {
        const void* schluessel = &teilespeicher_detail::kSchluessel<T>;
        if (void* teil = Finde(schluessel)) return *static_cast<T*>(teil);
        // The part's constructor may ask for other parts: make it first,
        // then file it.
        Halter neu(new T(), [](void* teil) { delete static_cast<T*>(teil); });
        return *static_cast<T*>(Ablegen(schluessel, std::move(neu)));
    }

    // The part of type T, or null while it has not been made.
    template <class T>
    T* FindeTeil() const
    {
        return static_cast<T*>(Finde(&teilespeicher_detail::kSchluessel<T>));
    }

    // Destroys every part, newest first.
    void Leeren();

private:
    using Halter = std::unique_ptr<void, void (*)(void*)>;
    using Tabelle = std::unordered_map<const void*, Halter>;
    using Eintrag = Tabelle::value_type;

    // The accessors of every record and every evaluation step ask for their
    // part: a small table of the entries last found answers most of them
    // without hashing. Each place holds one entry of the table (whose
    // address stays while the part lives) or null.
    static constexpr std::size_t kPlaetze = 64;
    static std::size_t Platz(const void* schluessel)
    {
        const auto wert = reinterpret_cast<std::uintptr_t>(schluessel);
        return (wert ^ (wert >> 6)) % kPlaetze;
    }
    void* Finde(const void* schluessel) const
    {
        const Eintrag* eintrag = m_zuletzt[Platz(schluessel)].load(std::memory_order_acquire);
        if (eintrag != nullptr && eintrag->first == schluessel) return eintrag->second.get();
        return FindeInTabelle(schluessel);
    }
    void* FindeInTabelle(const void* schluessel) const;
    void* Ablegen(const void* schluessel, Halter teil);

    Tabelle m_teile;
    std::vector<const void*> m_reihenfolge;  // keys in the order the parts were made
    mutable std::array<std::atomic<const Eintrag*>, kPlaetze> m_zuletzt{};
};

// The parts of this thread's current school, for what the base folder keeps
// per school (the period count, the first weekday, the current range's
// memo). The model's school context selects them with its school; a thread
// that has none selected works on parts of its own.
CTeileSpeicher& SchulTeile();
// Selects `teile` (null: the thread's own) and returns the ones selected
// before.
CTeileSpeicher* SchulTeileWaehlen(CTeileSpeicher* teile);
