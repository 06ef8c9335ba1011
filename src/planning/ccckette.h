#pragma once
// The conflict-chain analysis's records. CCccUnt is a lesson as the worker
// sees it: a copy taken on the interface thread of what the search needs
// (sorted classes, sorted teachers without placeholders, weekly periods,
// the school days of its validity range, its students), so the worker
// never reads the model. CCccGlied is one link of a chain with its conflict
// bytes; CCccKette is a chain of links, the working chain of one coupling
// or a recorded chain (only the selected lessons, sorted by their position
// in the lesson list).

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/zeitbereichbits.h"

class CElement;
class CStudent;
class CUnt;

// The lessons of one analysis, taken before the worker starts.
struct CCccUnt {
    const CUnt* unt = nullptr;                 // for the interface thread only
    int position = 0;                          // in the lesson list: the order of a chain's lessons
    int nummer = 0;
    int stunden = 0;                           // weekly periods
    int klassenZahl = 0;                       // all classes
    int lehrerZahl = 0;                        // all teachers, placeholders included
    std::vector<const CElement*> klassen;      // sorted by address
    std::vector<const CElement*> lehrer;       // sorted, placeholders left out
    const void* bereich = nullptr;             // the validity range's identity; null: the whole year
    std::int32_t von = 0;                      // its first and last day, week types and school days
    std::int32_t bis = 0;
    std::uint16_t wochentypen = 0;
    CTageBits tage{};
    bool hatSchueler = false;                  // the lesson has a student list
    std::vector<const CStudent*> schueler;     // sorted

    // A coupling: two or more classes or two or more teachers.
    [[nodiscard]] bool IsKopplung() const { return klassenZahl >= 2 || lehrerZahl >= 2; }
};

struct CCccSchnappschuss {
    std::vector<CCccUnt> unterrichte;  // the plannable lessons in list order
    int tageWorte = kTageBitWorte;     // the school year's school-day words in use
};

// Takes the snapshot of the lesson list's plannable lessons (filter 1).
std::shared_ptr<const CCccSchnappschuss> CccSchnappschussNehmen();

// The two lessons' validity ranges share a school day (always when one has
// none or both have the same range).
[[nodiscard]] bool CccBereicheUeberlappen(const CCccUnt& a, const CCccUnt& b, int tageWorte);
// The number of classes and teachers the two lessons share.
[[nodiscard]] int CccGemeinsameElemente(const CCccUnt& a, const CCccUnt& b);

inline constexpr int kCccMaxGlieder = 150;

struct CCccGlied {
    const CCccUnt* unt = nullptr;  // in the chain's snapshot
    bool selektiert = false;
    std::array<std::uint8_t, kCccMaxGlieder> konflikte{};  // byte j: conflicts with link j

    // The lesson shares a class or a teacher with this link's lesson.
    [[nodiscard]] bool SharedElements(const CCccUnt& andere) const { return CccGemeinsameElemente(*unt, andere) > 0; }
};

class CCccKette {
public:
    // CanAdd flag: the candidate must share an element with link 0.
    static constexpr int kMitErstem = 1;

    CCccKette() = default;
    explicit CCccKette(std::shared_ptr<const CCccSchnappschuss> quelle) : m_pQuelle(std::move(quelle)) {}

    // Empties the links and the counters; the snapshot stays.
    void Reset();
    void SetQuelle(std::shared_ptr<const CCccSchnappschuss> quelle) { m_pQuelle = std::move(quelle); }
    [[nodiscard]] const std::shared_ptr<const CCccSchnappschuss>& Quelle() const { return m_pQuelle; }

    // Appends the lesson (of the chain's snapshot) as a link.
    void Add(const CCccUnt& unt);
    // The lesson is no link yet and, with kMitErstem, shares an element
    // with link 0. Sets the active length to min(links, 150).
    [[nodiscard]] bool CanAdd(const CCccUnt& unt, int flags);
    // The conflict bytes of the active links.
    void BuildConflicts();
    // Link i conflicts with every selected link.
    [[nodiscard]] bool ConflictsWithSelected(int i) const;
    void Select(int i);
    void Deselect(int i);
    void DeselectAll();
    // The selected lessons all share one class or teacher.
    [[nodiscard]] bool HasCommonElement() const;
    // Keeps the selected links, sorted by their lessons' list positions.
    void Compact();
    // Every lesson of this (compacted) chain is in the other one.
    [[nodiscard]] bool IsSubsetOf(const CCccKette& andere) const;
    // The teacher of link i whose lessons the chain needs besides it; null
    // when none.
    [[nodiscard]] const CElement* CriticalTeacher(int i) const;
    [[nodiscard]] int MaxClasses() const;
    [[nodiscard]] int MaxTeachers() const;

    [[nodiscard]] int Laenge() const { return static_cast<int>(m_aGlieder.size()); }
    [[nodiscard]] const CCccGlied& Glied(int i) const { return m_aGlieder.at(static_cast<std::size_t>(i)); }

    int m_nSelStunden = 0;    // weekly periods of the selected links
    int m_nAlleStunden = 0;   // weekly periods of every link added
    int m_nSelAnzahl = 0;
    int m_nAktivLaenge = 0;   // links taking part in the search, at most 150

private:
    std::shared_ptr<const CCccSchnappschuss> m_pQuelle;
    std::vector<CCccGlied> m_aGlieder;
};
