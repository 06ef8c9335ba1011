#pragma once
// A store of parts keyed by their type: each part is made on first use with
// its default constructor and lives as long as the store; the store destroys
// its parts newest first, so a part may use the parts made before it while it
// goes. The owners of state (the school, an optimiser run) keep their parts
// here, which lets a folder add a part without the owner knowing its type.

#include <memory>
#include <unordered_map>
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

    void* Finde(const void* schluessel) const;
    void* Ablegen(const void* schluessel, Halter teil);

    std::unordered_map<const void*, Halter> m_teile;
    std::vector<const void*> m_reihenfolge;  // keys in the order the parts were made
};

// The parts of this thread's current school, for what the base folder keeps
// per school (the period count, the first weekday, the current range's
// memo). The model's school context selects them with its school; a thread
// that has none selected works on parts of its own.
CTeileSpeicher& SchulTeile();
// Selects `teile` (null: the thread's own) and returns the ones selected
// before.
CTeileSpeicher* SchulTeileWaehlen(CTeileSpeicher* teile);
