#pragma once
// The walks over the lesson list in which each lesson in turn enters its
// elements' lesson lists (the recalculation of every lesson, the reset of
// the planning marks), and the one way into those lists. An element of a
// large school takes part in thousands of lessons, so whether a list holds
// an entry already must not cost a search of the whole list each time:
// - a list that was empty when a walk first came to it is built anew by
//   the walk, and a lesson's entries are made in its own step: the lesson
//   (or its period table) can only be the list's last entry;
// - a list kept from before meets the walk's lessons in its own order: the
//   search starts after the entry the last one found.
// Either way the lists come out as a search of the whole list makes them.

#include <cstdint>

class CStpEl;
class CUnt;
class CUntListe;
struct CUntPerioden;

// The lesson list's walk that runs (CUntListe holds it).
struct SListenLauf {
    std::uint32_t zaehler = 0;        // the walks begun
    std::uint32_t aktiv = 0;          // the walk that runs; 0 none
    const CUnt* schritt = nullptr;    // the lesson whose step runs
};

// What an element's lists know of the walks (CStpEl holds it). A copy of
// the element knows nothing: its lists are other lists.
class CListenMarke {
public:
    CListenMarke() = default;
    CListenMarke(const CListenMarke& /*andere*/) noexcept {}
    CListenMarke& operator=(const CListenMarke& andere) noexcept
    {
        if (&andere != this) Vergessen();
        return *this;
    }
    ~CListenMarke() = default;

    void Vergessen()
    {
        m_nLauf = 0;
        m_bUntNeu = m_bTabellenNeu = false;
        m_nUntHinweis = m_nTabellenHinweis = 0;
    }

    std::uint32_t m_nLauf = 0;          // the walk that came to the element last
    bool m_bUntNeu = false;             // its lesson list was empty then
    bool m_bTabellenNeu = false;        // its lesson-period tables were
    std::uint32_t m_nUntHinweis = 0;    // after the entry the last search found
    std::uint32_t m_nTabellenHinweis = 0;
};

// One walk over the lesson list, from construction to destruction (a walk
// it interrupts runs on afterwards).
class CListenLauf {
public:
    explicit CListenLauf(CUntListe& liste);
    ~CListenLauf();
    CListenLauf(const CListenLauf&) = delete;
    CListenLauf& operator=(const CListenLauf&) = delete;

    // The step of `unt`: the entries made until the next step are its own.
    void Schritt(const CUnt& unt);

private:
    SListenLauf& m_Lauf;
    SListenLauf m_Vorher;
};

namespace listenlauf {

// The lesson enters the element's lesson list once. `neu`: the caller
// builds the element's lists anew, lesson by lesson.
void UnterrichtEintragen(CStpEl& element, CUnt& unt, bool neu = false);
// The lesson's period table enters the element's lesson-period tables once.
void TabelleEintragen(CStpEl& element, const CUnt& unt, CUntPerioden& tabelle, bool neu = false);

}  // namespace listenlauf
