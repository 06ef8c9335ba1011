#pragma once
// CDbZeitmessung: the session's timing slots (slot 6 "Total" runs from the
// end of a login to the logout), and the statistics dialog over them.

#include <array>
#include <chrono>

class CDbZeitmessung {
public:
    static constexpr int kSlots = 16;
    static constexpr int kGesamt = 6;

    void Start(int slot);
    // Stops the slot; true when it was running.
    bool Stop(int slot);
    [[nodiscard]] bool Laeuft(int slot) const;
    // The statistics dialog, modal.
    void DialogZeigen() const;

private:
    struct CSlot {
        std::chrono::steady_clock::time_point beginn{};
        std::chrono::steady_clock::duration summe{};
        bool laeuft = false;
    };
    std::array<CSlot, kSlots> m_Slots{};
};
