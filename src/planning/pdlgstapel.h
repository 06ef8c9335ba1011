#pragma once
// A nesting stack of 0/1 values over a bottom value, as the planning grid
// view keeps one for suppressed cell-change events and one for the grid's
// redraw switch. It holds at most 20 values: a push beyond them and a pop
// from the bottom are refused and logged, so that an unbalanced caller
// cannot overrun it or lose the bottom value.

#include <array>
#include <string_view>

class CPDlgStapel {
public:
    static constexpr int kMaxTiefe = 20;

    CPDlgStapel(std::string_view name, int boden) : m_Name(name), m_nBoden(boden) {}

    // False (and logged) when the stack is full.
    bool Push(int wert);
    // False (and logged) when only the bottom is left.
    bool Pop();
    [[nodiscard]] int Top() const { return m_nTiefe == 0 ? m_nBoden : m_aWerte[static_cast<std::size_t>(m_nTiefe - 1)]; }
    [[nodiscard]] int Tiefe() const { return m_nTiefe; }

private:
    std::string_view m_Name;
    int m_nBoden;
    int m_nTiefe = 0;
    std::array<int, kMaxTiefe> m_aWerte{};
};
