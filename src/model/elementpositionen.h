#pragma once
// CElementPositionen: the positions of a list's elements (ElementIndex),
// found in constant time for a pass over many lessons. Appended elements
// are not known; after any other change of the list (CElListe::GetUmbauten)
// no element is.

#include <cstdint>
#include <unordered_map>

class CElement;
class CElListe;

class CElementPositionen {
public:
    explicit CElementPositionen(const CElListe& liste);

    // ElementIndex of an element of the list's kind; -1 when it is not
    // known.
    [[nodiscard]] int Position(const CElement* element) const;
    [[nodiscard]] char GetArt() const { return m_cArt; }

private:
    const CElListe& m_Liste;
    std::uint32_t m_nUmbauten;
    char m_cArt;
    std::unordered_map<const CElement*, int> m_Positionen;
};
