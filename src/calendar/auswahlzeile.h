#pragma once
// CAuswahlZeile: one row of the selection dialog, with its check mark and
// texts, and the ticking rules of the dialog over a set of selected rows.
// A disabled row is never checked.

#include <cstdint>
#include <string>
#include <vector>

class CAuswahlZeile {
public:
    CAuswahlZeile() = default;
    explicit CAuswahlZeile(std::vector<std::string> texte) : m_aTexte(std::move(texte)) {}

    // Sets the checked flag; a disabled row stays unchecked.
    void SetChecked(bool an) { m_nChecked = an && m_nDisabled == 0 ? 1 : 0; }
    [[nodiscard]] bool IsChecked() const { return m_nChecked != 0 && m_nDisabled == 0; }

    std::uint32_t m_nDisabled = 0;
    std::uint32_t m_nChecked = 1;
    std::vector<std::string> m_aTexte;
};

// What a key or mouse button does to the selected rows.
enum class AuswahlAktion {
    Umkehren,     // every selected row takes the inverse of the current row's state
    Abhaken,      // every selected row is unchecked
    Anhaken,      // every selected row is checked
};

// Applies the action to the rows at the selected indexes, the current row
// deciding Umkehren; indexes outside the list are passed over.
void AuswahlAnwenden(std::vector<CAuswahlZeile>& zeilen, const std::vector<int>& ausgewaehlt, int aktuell,
                     AuswahlAktion aktion);
