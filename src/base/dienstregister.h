#pragma once
// CDienstRegister: the hooks a higher folder fills for a lower one, in one
// typed table. An interface is keyed by its own type (`Set<IMeldungSink>(&sink)`,
// `Get<IMeldungSink>()`); any other hook (a function pointer, a factory, a
// table of openers) by a small tag type that names the value's type:
//
//   struct DokumentGeaendertHaken { using Typ = DokumentGeaendertFn; };
//   Register().SetFn<DokumentGeaendertHaken>(fn);
//
// A slot is made on first write; reading a slot never written gives the
// empty value. Reading does not lock, so workers may read while the
// interface thread registers; writing a slot's value is as safe as writing
// the variable it replaces (register before workers start).
//
// `Sichern` and `Zuruecksetzen` take and restore every slot's value; the
// test main uses them so that a hook a test registers ends with the test.
// `MitschriftBeginnen` and `MitschriftBeenden` note each slot written in
// between with its value before; `Zuruecknehmen` puts back just those slots
// (the module list undoes a module's registrations so).
//
// `WacheBeginnen` and `WacheBeenden` watch for registrations made outside a
// module: every slot set (`Set`, `SetFn`) in between while no record runs
// is noted by its key's type name, and so is a slot written through
// `Wert` (a table filled entry by entry) whose value changed outside a
// record: the watch compares the slots at each record's start and at its
// own end with what they held when the last record ended. A test turns the
// watch on after its own set-up and expects the list empty.

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace dienstregister_detail {

// One address per key type; the address is the key.
template <class Tag>
inline constexpr char kSchluessel = 0;

// The tag of an interface pointer.
template <class I>
struct CDienst {
    using Typ = I*;
};

// The tag of an object the registry keeps.
template <class T>
struct CObjekt {
    using Typ = T;
};

class CEintrag {
public:
    virtual ~CEintrag() = default;
    [[nodiscard]] virtual std::unique_ptr<CEintrag> Kopie() const = 0;
    // Takes the value of another entry of the same key.
    virtual void Uebernimm(const CEintrag& anderer) = 0;
    virtual void Leeren() = 0;
    // Whether the value is its type's empty value; a value whose emptiness
    // cannot be told (an object the registry keeps) counts as empty.
    [[nodiscard]] virtual bool IstLeer() const = 0;
    // Whether the value looks as that of `vorher`, an entry of the same key:
    // the same number, pointer or target, the same size of a table, a hook
    // set or empty alike; an object the registry keeps always does.
    [[nodiscard]] virtual bool WieVorher(const CEintrag& vorher) const = 0;
    // The key's type name as the compiler gives it.
    [[nodiscard]] virtual const char* Name() const = 0;
};

template <class T>
class CWertEintrag final : public CEintrag {
public:
    explicit CWertEintrag(const char* name) : m_szName(name) {}

    T m_Wert{};
    const char* m_szName;

    [[nodiscard]] std::unique_ptr<CEintrag> Kopie() const override { return std::make_unique<CWertEintrag>(*this); }
    void Uebernimm(const CEintrag& anderer) override { m_Wert = static_cast<const CWertEintrag&>(anderer).m_Wert; }
    void Leeren() override { m_Wert = T{}; }
    [[nodiscard]] bool IstLeer() const override
    {
        if constexpr (requires(const T& wert) { wert.empty(); }) {
            return m_Wert.empty();
        } else if constexpr (std::is_constructible_v<bool, const T&>) {
            return !static_cast<bool>(m_Wert);
        } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            return m_Wert == T{};
        } else {
            return true;
        }
    }
    [[nodiscard]] bool WieVorher(const CEintrag& vorher) const override
    {
        const T& alt = static_cast<const CWertEintrag&>(vorher).m_Wert;
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T>) {
            return m_Wert == alt;
        } else if constexpr (requires(const T& wert) { wert.get(); }) {
            return m_Wert.get() == alt.get();
        } else if constexpr (requires(const T& wert) { wert.size(); }) {
            return m_Wert.size() == alt.size();
        } else if constexpr (std::is_constructible_v<bool, const T&>) {
            return static_cast<bool>(m_Wert) == static_cast<bool>(alt);
        } else {
            return true;
        }
    }
    [[nodiscard]] const char* Name() const override { return m_szName; }
};

}  // namespace dienstregister_detail

class CDienstRegister {
public:
    CDienstRegister() = default;
    ~CDienstRegister();
    CDienstRegister(const CDienstRegister&) = delete;
    CDienstRegister& operator=(const CDienstRegister&) = delete;

    // The registered interface, or null.
    template <class I>
    [[nodiscard]] I* Get() const
    {
        return GetFn<dienstregister_detail::CDienst<I>>();
    }
    // Registers `dienst` (null removes it) and returns the one before.
    template <class I>
    I* Set(I* dienst)
    {
        return SetFn<dienstregister_detail::CDienst<I>>(dienst);
    }

    // The slot of an interface itself, made empty on first use.
    template <class I>
    I*& Platz()
    {
        return Wert<dienstregister_detail::CDienst<I>>();
    }

    // An object the registry makes on first use and keeps to the end of the
    // program: a default service or a forwarder, which hold nothing (a
    // restore assigns a fresh one).
    template <class T>
    T& Objekt()
    {
        return Wert<dienstregister_detail::CObjekt<T>>();
    }

    // The value of a tagged hook, or the empty value.
    template <class Tag>
    [[nodiscard]] typename Tag::Typ GetFn() const
    {
        const auto* eintrag = Eintrag<Tag>();
        return eintrag != nullptr ? eintrag->m_Wert : typename Tag::Typ{};
    }
    // Stores `wert` and returns the value before.
    template <class Tag>
    typename Tag::Typ SetFn(typename Tag::Typ wert)
    {
        if (m_bWache.load(std::memory_order_relaxed)) WacheNotieren(typeid(Tag).name());
        return std::exchange(Wert<Tag>(), std::move(wert));
    }
    // The slot itself, made empty on first use (for tables filled entry by entry).
    template <class Tag>
    typename Tag::Typ& Wert()
    {
        using Eintrag_t = dienstregister_detail::CWertEintrag<typename Tag::Typ>;
        const void* schluessel = &dienstregister_detail::kSchluessel<Tag>;
        dienstregister_detail::CEintrag* eintrag = Finde(schluessel);
        if (eintrag == nullptr) eintrag = Anlegen(schluessel, std::make_unique<Eintrag_t>(typeid(Tag).name()));
        if (m_bMitschrift.load(std::memory_order_relaxed)) Notieren(schluessel, *eintrag);
        return static_cast<Eintrag_t*>(eintrag)->m_Wert;
    }
    // Every slot's value as it stands.
    class CStand {
    public:
        CStand() = default;

    private:
        friend class CDienstRegister;
        std::vector<std::pair<const void*, std::unique_ptr<dienstregister_detail::CEintrag>>> m_Werte;
    };
    [[nodiscard]] CStand Sichern() const;
    // Puts every slot back to its value in `stand`; a slot made since is emptied.
    void Zuruecksetzen(const CStand& stand);

    // The slots written from `MitschriftBeginnen` to `MitschriftBeenden`,
    // each with its value before the first write.
    class CMitschrift {
    public:
        CMitschrift() = default;
        [[nodiscard]] std::size_t Anzahl() const { return m_Werte.size(); }

    private:
        friend class CDienstRegister;
        std::vector<std::pair<const void*, std::unique_ptr<dienstregister_detail::CEintrag>>> m_Werte;
    };
    // Records are not nested: one module registers at a time.
    void MitschriftBeginnen();
    [[nodiscard]] CMitschrift MitschriftBeenden();
    // Puts every slot of `mitschrift` back to its value before.
    void Zuruecknehmen(const CMitschrift& mitschrift);

    void WacheBeginnen();
    // The slots set outside a record since `WacheBeginnen`, each once.
    [[nodiscard]] std::vector<std::string> WacheBeenden();

    // The number of slots made so far.
    [[nodiscard]] std::size_t Anzahl() const;
    // The number of slots that hold more than their empty value.
    [[nodiscard]] std::size_t AnzahlBesetzt() const;

private:
    static constexpr std::size_t kPlaetze = 512;

    // The slot, or null while it was never written.
    template <class Tag>
    [[nodiscard]] const dienstregister_detail::CWertEintrag<typename Tag::Typ>* Eintrag() const
    {
        return static_cast<const dienstregister_detail::CWertEintrag<typename Tag::Typ>*>(
            Finde(&dienstregister_detail::kSchluessel<Tag>));
    }

    struct CPlatz {
        std::atomic<const void*> m_pSchluessel{nullptr};
        std::unique_ptr<dienstregister_detail::CEintrag> m_pEintrag;
    };

    [[nodiscard]] dienstregister_detail::CEintrag* Finde(const void* schluessel) const;
    dienstregister_detail::CEintrag* Anlegen(const void* schluessel,
                                             std::unique_ptr<dienstregister_detail::CEintrag> eintrag);
    [[nodiscard]] static std::size_t Start(const void* schluessel);
    void Notieren(const void* schluessel, const dienstregister_detail::CEintrag& eintrag);
    void WacheNotieren(const char* schluessel);
    // With the lock held: notes the type name once.
    void WacheName(const char* schluessel);
    // With the lock held: notes every slot whose value changed since the
    // watch's last look.
    void WacheVergleichen();

    // Open addressing; a key once placed never moves, so lookups need no lock.
    std::array<CPlatz, kPlaetze> m_Plaetze;
    std::mutex m_Schreiben;
    std::atomic<bool> m_bMitschrift{false};
    CMitschrift m_Mitschrift;
    std::atomic<bool> m_bWache{false};
    std::vector<std::string> m_Fremd;  // what the watch saw
    CStand m_WacheStand;               // the slots as the last record left them
};
