#pragma once
// The slot-number table of a time-grid change: while an edited time grid is
// taken over, every per-slot value of the model moves from its old slot
// number to the slot that has the same label in the new grid. The table
// holds, for each old slot 1 .. o, the new slot number (0 when the label no
// longer exists) and the slot counts of the old and the new week. It is
// program-wide and has room for the largest grid (14 days of 50 periods).

#include <array>
#include <cstdint>

class CStundenUmnummerung {
public:
    static constexpr int kMaxStunden = 14 * 50;

    // Starts a new table: o old slots (limited to the table's room), n new
    // slots, every old slot unmapped.
    void Beginnen(int alteStunden, int neueStunden);
    // Old slot `alt` (1 .. o) goes to new slot `neu`.
    void Setzen(int alt, int neu);
    // The new slot of old slot `alt`; 0 for a slot that is gone and for
    // anything outside 1 .. o.
    [[nodiscard]] int Neu(int alt) const;

    // The displayed range of a timetable window: a first slot other than 1
    // becomes its new number (at least 1); a last slot equal to the old slot
    // count becomes the new count, any other its new number, and a result
    // of 1 or less the new count.
    void BereichUmnummerieren(int& erste, int& letzte) const;

    [[nodiscard]] int GetAlteStunden() const { return m_nAlt; }
    [[nodiscard]] int GetNeueStunden() const { return m_nNeu; }

private:
    std::array<std::uint16_t, kMaxStunden + 1> m_aNeu{};  // index = old slot; 0 unused
    int m_nAlt = 0;
    int m_nNeu = 0;
};

// The table of the time-grid change in progress.
CStundenUmnummerung& TheStundenUmnummerung();
