#pragma once
// CFachTagZaehler: how the periods of one subject in one class (or of one
// subject over all classes) spread over the week of the time grid: per slot,
// per period of the day and per day, with the days on which the subject
// stands twice in adjacent periods. The planning adds and removes placements
// through it while it places lessons; a lesson adds its weekly periods and
// double-period limits once, and a subject whose lessons need more days than
// the week has is reported once.
//
// The settings object owns every counter; classes and lessons only point to
// theirs (a counter is shared by all lessons of one class and subject).

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class CFa;
class CKla;
class CUnt;
struct CZrStunde;
struct CZrTagDef;

class CFachTagZaehler {
public:
    // State flags.
    static constexpr std::uint8_t kTraeger = 0x01;       // carried along unchanged
    static constexpr std::uint8_t kBlockListe = 0x02;    // a lesson with a block list was added
    static constexpr std::uint8_t kMehrmals = 0x04;      // several times a day allowed (lesson or subject)
    static constexpr std::uint8_t kBloecke = 0x08;       // a lesson with letter C was added
    static constexpr std::uint8_t kPausenUeber = 0x10;   // double periods may pass breaks (lesson or subject)
    static constexpr std::uint8_t kGemeldet = 0x20;      // message 10006 already given
    static constexpr std::uint8_t kAlleBereiche = 0x40;  // every added lesson's range has range flag 0x40
    static constexpr std::uint8_t kHalbeStunde = 0x80;   // a lesson ending in a half period was added
    // Second byte of a day entry: the day holds two periods of the subject
    // that are no proper double period.
    static constexpr std::uint8_t kTagMarke = 0x80;
    // Add modes.
    static constexpr int kModusDoppelMarken = 0x01;  // mark the class's slots of a marked day
    // Bits of the class's slot entries that MarkDoppel sets.
    static constexpr std::uint32_t kSlotDoppel1 = 1U << 26;
    static constexpr std::uint32_t kSlotDoppel2 = 1U << 27;
    // Day entries, indexed by the day number (from 1).
    static constexpr std::size_t kTage = 15;

    struct Tag {
        std::uint8_t m_nStunden = 0;  // periods of the subject that day
        std::uint8_t m_nMarke = 0;    // kTagMarke
    };

    // All counts 0, state flags 0x40, both buffers allocated and zeroed.
    CFachTagZaehler(CKla* kla, CFa* fa);

    // Allocates and zeroes the two buffers when they do not exist and the
    // time grid has slots.
    void AllocArrays();
    // Frees both buffers.
    void FreeArrays();
    // Everything of the other counter: the links, the state, the totals and
    // both buffers (the planning saves and restores a counter with it).
    CFachTagZaehler& CopyFrom(const CFachTagZaehler& other);

    // Flag 1: the periods counted in afternoon slots; else the periods of
    // days 1 to the days of the week.
    [[nodiscard]] int GetStunden(int flag) const;
    // The days of the week that hold a period of the subject.
    [[nodiscard]] int GetTage() const;

    // The slot's occupation grows (delta +1) or shrinks (-1); a slot that
    // becomes used or free counts for its period and day, and the day's
    // double mark is recomputed.
    void Add(int stunde, int delta, int modus);
    // The lesson's weekly periods, double-period limits and day needs are
    // added (faktor 1) or removed (-1); a lesson whose subject cannot stand
    // once a day reports message 10006 once.
    void AddUnt(const CUnt& unt, int faktor);

    CFa* m_pFa = nullptr;    // not owned
    CKla* m_pKla = nullptr;  // null: the subject over all classes; not owned
    std::vector<std::uint8_t> m_aPerioden;  // per period of the day, periods per day + 1 entries
    std::vector<std::uint8_t> m_aSlots;     // occupation per slot of the week, slots + 1 entries
    std::uint8_t m_nFlags = kAlleBereiche;
    std::array<Tag, kTage> m_aTage{};
    std::uint8_t m_nGeplant = 0;       // weekly periods of the added lessons
    std::uint8_t m_nTageNoetig = 0;    // day units the added lessons need
    std::uint8_t m_nDoppelMin = 0;     // sum of the lessons' minimum double periods
    std::uint8_t m_nDoppelMax = 0;     // sum of the lessons' maximum double periods
    std::uint8_t m_nMarkierteTage = 0;  // days with kTagMarke
    std::uint8_t m_nSlotBits = 0;      // OR of the day bits of the occupied slots
    std::uint8_t m_nGezaehlt = 0;      // periods placed in afternoon slots

private:
    // The slot Add works on: its record, its day's entry and record.
    struct Auswahl {
        const CZrStunde* m_pStunde = nullptr;
        const CZrTagDef* m_pTagDef = nullptr;
        Tag* m_pTag = nullptr;
        int m_nModus = 0;
    };
    // Marks the day when it holds two adjacent periods that are no proper
    // double period.
    void CheckTag(const Auswahl& auswahl);
    // Sets (or with `loeschen` clears) bits 26 and 27 of the class's slots
    // of the day that hold the subject.
    void MarkDoppel(const Auswahl& auswahl, bool loeschen);
    [[nodiscard]] bool IstBelegt(int stunde) const;
};

// What the counters need of the planning structures: the slot at which a
// class's double period is planned for the slot's period key. The planning
// lives in a higher layer and registers itself here; while none is
// registered, or for a class whose double-period setting is 0, the lookup
// has no answer.
class IDoppelstundenDienst {
public:
    virtual ~IDoppelstundenDienst() = default;
    // The slot number of the class's planned double period at the slot's
    // period key; nothing when the class's double-period setting is 0.
    [[nodiscard]] virtual std::optional<int> DoppelstundenSlot(const CKla& kla, const CZrStunde& stunde) const = 0;
};

// Registers the lookup (null: none); returns the one registered before.
IDoppelstundenDienst* SetDoppelstundenDienst(IDoppelstundenDienst* dienst);
