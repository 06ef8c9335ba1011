#pragma once
// Small helpers of the masks' printing: the three temporary columns a mask
// of lesson groups prints (week, from, to), the clearing of a field list's
// current texts, and the letters of a week-type mask.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CFeld;
class CMaske;

// While it lives, a mask of lesson groups (kind letter 'G') has three more
// fields: "Woche", "Von" and "Bis"; they go again, from the field list and
// the visible columns, when it ends. Other kinds get nothing.
class CDruckSpalten {
public:
    using FeldListe = std::vector<std::unique_ptr<CFeld>>;

    CDruckSpalten(char art, FeldListe& felder, CMaske* maske);
    ~CDruckSpalten();
    CDruckSpalten(const CDruckSpalten&) = delete;
    CDruckSpalten& operator=(const CDruckSpalten&) = delete;

    // The field at start + index; throws std::out_of_range outside the list.
    [[nodiscard]] CFeld& GetFeld(int index) const;
    // Empties the current text of every field of the list.
    void ClearTexte();
    [[nodiscard]] int GetStart() const { return m_nStart; }

private:
    FeldListe& m_Felder;
    CMaske* m_pMaske = nullptr;
    char m_cArt = ' ';
    int m_nStart = 0;
};

// Empties the current text of every field of the list.
void ClearFeldTexte(const CDruckSpalten::FeldListe& felder);

// The letters of the week types the 16-bit mask selects: "A" + i when bit
// 15 - i is set, for each week type of the school year; empty for 0, for
// 0xFFFF (all types) and without week types.
std::string WochenTypBuchstaben(std::uint16_t maske);
