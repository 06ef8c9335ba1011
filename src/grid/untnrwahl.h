#pragma once
// CUntNrWahl: what the lesson-number edit of the planning dialog stands on:
// the current lesson or lesson group, the steps the keys make through the
// lesson list (or through the lesson groups while a group is current), the
// text shown, and the reading of a typed number, alias or band name.

#include <optional>
#include <string>
#include <string_view>

class CUnt;
class CUntFolg;

// The step of a key (Windows key code) in the edit: Page Up -10 (none with
// Shift or Ctrl), Page Down 10 (999, the last, with Shift or Ctrl), Up -1
// (-10), Down 1 (10); none for other keys.
[[nodiscard]] std::optional<int> UntNrSchritt(int taste, bool umschaltOderStrg);

class CUntNrWahl {
public:
    // m_nFlags bits.
    static constexpr int kOhneAusgesetzte = 0x01;  // steps skip suspended lessons and lessons without students
    static constexpr int kKursband = 0x02;         // a typed name may be a course band

    // Moves the current group through the lesson groups when one is
    // current, else the current lesson through the lesson list. True when
    // the lesson or the group changed.
    bool Schritt(int schritte);
    // Reads a typed text: with kKursband a band of that name with lessons
    // becomes current with its first lesson; else the lesson the text names
    // (a number or an alias), the lesson staying when none is found.
    void Parse(std::string_view text);
    // The group's name, else the lesson's number; empty with neither.
    [[nodiscard]] std::string Text() const;

    int m_nFlags = 0;
    CUnt* m_pUnt = nullptr;         // not owned
    CUntFolg* m_pGruppe = nullptr;  // not owned
};
