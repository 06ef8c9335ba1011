#pragma once
// The planning history (every hour placed or removed by hand, newest first)
// and the list of lessons with open hours that the planning windows show.
// Both belong to the data of the open document and outlive every planning
// window.

#include <cstdint>
#include <memory>
#include <vector>

class CUnt;
struct CZrStunde;

struct CPlanHistEintrag {
    static constexpr std::uint8_t kVerplant = 0x01;
    static constexpr std::uint8_t kEntplant = 0x02;
    static constexpr std::uint8_t kPaar = 0x04;          // undone together with the next older entry
    static constexpr std::uint8_t kHaelfte40 = 0x08;     // the placement used its half marked 0x40
    static constexpr std::uint8_t kHaelfte20 = 0x10;     // the placement used its half marked 0x20
    static constexpr std::uint8_t kGruppe = 0x20;        // member of a Ctrl group
    static constexpr std::uint8_t kGruppenStart = 0x40;  // first entry of a Ctrl group

    std::uint8_t m_nFlags = 0;
    std::uint16_t m_nBeginn = 0;  // minute timetable: start of the removed placement
    std::uint16_t m_nLaenge = 0;  // minute timetable: its length
    const CZrStunde* m_pStunde = nullptr;
    CUnt* m_pUnt = nullptr;
};

struct CNvpEintrag {
    static constexpr std::uint8_t kMarkiert = 0x01;    // holds the element of the current row
    static constexpr std::uint8_t kHalbOffen = 0x02;  // a half period is open

    std::uint8_t m_nFlags = 0;
    std::int32_t m_nOffen = 0;    // open whole periods
    std::uint16_t m_nBeginn = 0;  // minute start of the newest removal
    const CZrStunde* m_pStunde = nullptr;
    CUnt* m_pUnt = nullptr;
};

// The lesson's planning state bits kept by the planning windows.
inline constexpr std::uint8_t kUntHandEntplant = 0x01;  // an hour was removed by hand
inline constexpr std::uint8_t kUntHandVerplant = 0x02;  // an hour was placed by hand

class CPlanListen {
public:
    // index 0 is the newest entry
    std::vector<std::unique_ptr<CPlanHistEintrag>> m_apHist;
    std::vector<std::unique_ptr<CNvpEintrag>> m_apNvp;

    // Empties both lists (document closed, history page's "löschen").
    void ClearPlanHist() { m_apHist.clear(); }
    void Clear()
    {
        m_apHist.clear();
        m_apNvp.clear();
    }
};

// The lists of the open document.
CPlanListen& ThePlanListen();

// Inserts the entry at the front of the history; an entry of a placed hour
// marks its lesson as placed by hand.
void AddPlanHist(std::unique_ptr<CPlanHistEintrag> eintrag);

// The lesson's planning state bits (kUntHandEntplant, kUntHandVerplant).
[[nodiscard]] std::uint8_t GetUntPlanFlags(const CUnt& unt);
void SetUntPlanFlag(CUnt& unt, std::uint8_t bit);
