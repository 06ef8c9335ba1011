#pragma once
// IFensterSpalten: the settings a single-instance window keeps in the
// generic columns of a database row. The descriptor hands its settings one
// by one, each kind in its own fixed order: texts, switches and numbers
// each take the next column of their sort that the row lists for the kind
// (a setting beyond the listed columns stays out of the row). The same
// walk reads the row back, so the pairing is the same both ways.

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class CSchrift;
class CSeitenLayout;

class IFensterSpalten {
public:
    virtual ~IFensterSpalten() = default;
    // True when the row gives its values to the descriptor.
    [[nodiscard]] virtual bool Lesen() const = 0;
    // The next text, switch or number column and its setting; false when
    // the walk does not carry that sort (texts and values travel in two
    // walks) or the kind lists no further column of it, and the setting
    // stays as it is.
    virtual bool Text(std::string& wert) = 0;
    virtual bool Schalter(bool& wert) = 0;
    virtual bool Zahl(std::int32_t& wert) = 0;
};

namespace fensterspalte {

// A number of any integer width (a narrower one keeps its low bits when
// read back).
template <class T>
    requires std::is_integral_v<T>
void Zahl(IFensterSpalten& spalten, T& wert)
{
    auto zahl = static_cast<std::int32_t>(wert);
    if (spalten.Zahl(zahl) && spalten.Lesen()) wert = static_cast<T>(zahl);
}
// An integer kept as 0 or 1, as a switch.
void Schalter(IFensterSpalten& spalten, int& wert);
// One bit of a flag set, as a switch.
template <class T>
    requires std::is_integral_v<T>
void Bit(IFensterSpalten& spalten, T& flags, T bit)
{
    bool an = (flags & bit) != 0;
    if (spalten.Schalter(an) && spalten.Lesen()) flags = static_cast<T>(an ? flags | bit : flags & ~bit);
}
// A font, a page layout or a list of number pairs as text; an empty text
// leaves the setting as it is.
void Schrift(IFensterSpalten& spalten, CSchrift& schrift);
void Layout(IFensterSpalten& spalten, CSeitenLayout& layout);
void Paare(IFensterSpalten& spalten, std::vector<std::pair<int, int>>& paare);

}  // namespace fensterspalte
