#pragma once
// The comparison mode of this copy (0 none, 1 timetable comparison, 2
// lesson comparison): only one comparison runs at a time. The program has
// one (Programm()); each comparison object is given the one it answers to.

class CVergleich {
public:
    static constexpr int kKeiner = 0;
    static constexpr int kStundenplan = 1;
    static constexpr int kUnterricht = 2;

    static CVergleich& Programm();

    // With `an` 1: sets the mode when none runs (0), else shows 40014.1 (a
    // timetable comparison runs) or 41800.1 (a lesson comparison runs) and
    // returns -2; -1 without a main window. Otherwise the mode becomes 0.
    int SetModus(int modus, int an);
    [[nodiscard]] int Modus() const { return m_nModus; }
    // Whether the main window is there (the shell sets it while it lives).
    void SetHauptfensterDa(bool da) { m_bHauptfenster = da; }

private:
    int m_nModus = kKeiner;
    bool m_bHauptfenster = false;
};
