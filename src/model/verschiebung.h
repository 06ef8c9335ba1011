#pragma once
// Proposed moves of a lesson's periods from one slot to another, which the
// timetables of the elements concerned show as arrows.
//
// CStpVorschau is one window's move preview (a planning grid's drag, the
// selected swap proposal's rings, a timetable's drag): two lists of moves,
// the second for the second ring of a double-period proposal. The window
// owns it. CVerschiebungsAnzeige, a part of the school, names the preview
// the school's timetable views draw: the one shown last. Whichever of the
// two goes first, the other forgets it.

#include <array>
#include <cstddef>
#include <span>
#include <vector>

class CElement;
class CVerschiebungsAnzeige;

struct CStpVerschiebung {
    int nVon = 0;   // source slot
    int nNach = 0;  // target slot
    std::vector<const CElement*> apElemente;
};

using CStpVerschiebungen = std::vector<CStpVerschiebung>;

class CStpVorschau {
public:
    CStpVorschau() = default;
    ~CStpVorschau();
    CStpVorschau(const CStpVorschau&) = delete;
    CStpVorschau& operator=(const CStpVorschau&) = delete;

    [[nodiscard]] CStpVerschiebungen& Liste(std::size_t i) { return m_aListen.at(i); }
    [[nodiscard]] const CStpVerschiebungen& Liste(std::size_t i) const { return m_aListen.at(i); }
    void Leeren();
    // The timetable views of the current school draw this preview from now
    // on (until another window shows its own).
    void Zeigen();
    [[nodiscard]] bool IstGezeigt() const { return m_pAnzeige != nullptr; }

private:
    friend class CVerschiebungsAnzeige;
    std::array<CStpVerschiebungen, 2> m_aListen;
    CVerschiebungsAnzeige* m_pAnzeige = nullptr;  // where it is shown; null when nowhere
};

class CVerschiebungsAnzeige {
public:
    CVerschiebungsAnzeige() = default;
    ~CVerschiebungsAnzeige();
    CVerschiebungsAnzeige(const CVerschiebungsAnzeige&) = delete;
    CVerschiebungsAnzeige& operator=(const CVerschiebungsAnzeige&) = delete;

    // The preview drawn from now on; null: none.
    void Zeigen(CStpVorschau* vorschau);
    // A list of the preview drawn; empty when none is shown.
    [[nodiscard]] std::span<const CStpVerschiebung> Liste(std::size_t i) const;
    [[nodiscard]] const CStpVorschau* Gezeigt() const { return m_pGezeigt; }

private:
    CStpVorschau* m_pGezeigt = nullptr;
};

// The move preview drawn by the timetable views of the current school.
[[nodiscard]] CVerschiebungsAnzeige& VerschiebungsAnzeige();
