#pragma once
// CStundenEintrag: one timetable entry of an element at a day and period:
// one lesson (coupling line) that takes place there, or a substitution, as
// the substitution planning sees it. The collector fills the entries; the
// exports, the information pages and the exam planning read them. An entry
// points to model objects it does not own.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class CElement;
class CFa;
class CUnt;

struct CStundenEintrag {
    // Length of the week marker text.
    static constexpr std::size_t kMarkeLaenge = 53;

    int nUntNr = 0;
    CUnt* pUnt = nullptr;          // null for a substitution entry
    CElement* pElement = nullptr;  // the element whose entry it is
    int nWert1 = 0;
    int nStunde = 0;               // hour of the day
    CFa* pFach = nullptr;
    CElement* pRaum = nullptr;
    std::vector<CElement*> apKlassen;
    // How the entry came about: 0 as planned, 2 taken from a substitution,
    // 1 and 3 changed by substitution planning; 0x100 on a kind 3: the
    // element still gives the lesson.
    int nArt = 0;
    int nWert2 = 0;                // a substitution entry: the counting flag
    std::array<char, kMarkeLaenge + 1> szMarke = LeereMarke();
    std::uint16_t nStart = 0;   // minute mode
    std::uint16_t nLaenge = 0;

    // Changed by substitution planning: the low byte of the kind is 1 or 3.
    [[nodiscard]] bool IsSonderfall() const { return (nArt & 0xFF) == 1 || (nArt & 0xFF) == 3; }

    static constexpr std::array<char, kMarkeLaenge + 1> LeereMarke()
    {
        std::array<char, kMarkeLaenge + 1> marke{};
        for (std::size_t i = 0; i < kMarkeLaenge; ++i) marke[i] = '-';
        return marke;
    }
};

// A list that owns the objects it holds; null slots are allowed.
template <class T>
using CPtrArrayEx = std::vector<std::unique_ptr<T>>;

// The first entry of the list with the same hour, subject and room as
// `eintrag` and the same classes in any order (objects, not names, are
// compared); null when there is none.
const CStundenEintrag* FindGleichenEintrag(std::span<const CStundenEintrag> liste, const CStundenEintrag& eintrag);
const CStundenEintrag* FindGleichenEintrag(const CPtrArrayEx<CStundenEintrag>& liste, const CStundenEintrag& eintrag);
