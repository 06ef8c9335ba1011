#pragma once
// The band planning diagnosis ("Zerrissene Bänder"): for every course band
// the slots that belong to it (its weekly-periods most populated slots) at
// which not all of its lessons stand, with the lessons that are there and
// those that are not. A lesson's slot counts for the first band (in list
// order) that takes it.

#include <cstdint>
#include <string>
#include <vector>

class CUnt;
class CUntFolg;

class CBandDiagDaten {
public:
    // One reported slot of a band.
    struct Zerrissen {
        const CUntFolg* m_pBand = nullptr;
        int m_nStunde = 0;                // the slot of the time grid
        std::vector<const CUnt*> m_apUnt;  // the band's lessons placed there
    };

    // Every band of the model (not deleted, kind '2') in list order.
    void Build();
    void AddBand(const CUntFolg& band);

    [[nodiscard]] const std::vector<Zerrissen>& Ergebnis() const { return m_aErgebnis; }
    // The row of a result: band name, slot text, the lesson numbers at the
    // slot and those of the band's other lessons, each joined by ", ".
    [[nodiscard]] std::vector<std::string> Zeile(const Zerrissen& eintrag) const;

private:
    struct UntSlots {
        const CUnt* m_pUnt = nullptr;
        std::vector<std::uint16_t> m_aSlots;  // slots not yet taken by a band
    };
    UntSlots& Slots(const CUnt& unt);

    std::vector<UntSlots> m_aUntSlots;
    std::vector<Zerrissen> m_aErgebnis;
};
