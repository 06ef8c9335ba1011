#pragma once
// Completing element names while a grid cell is edited: when a key goes
// down in the cell editor with the caret at the end of the text, the name
// after the last comma is looked up and the editor gets the element's full
// short name with the added tail selected, so the next key replaces it.
// The last key seen is one value for all grids of the program.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The editor's text and selection after a completion.
struct CErgaenzung {
    std::string strText;
    int nSelStart = 0;
    int nSelLaenge = 0;
    friend bool operator==(const CErgaenzung&, const CErgaenzung&) = default;
};

// Looks a name up and gives the short name of the element found, if any.
using NamensSuche = std::function<std::optional<std::string>(std::string_view name)>;

class CNamensErgaenzung {
public:
    // One key of the editor: `an` is the program's auto-completion setting,
    // `text` and `caret` the editor's state before the key reaches it.
    // Returns the new text and selection, or nothing when the editor stays.
    std::optional<CErgaenzung> Taste(bool an, std::uint16_t taste, std::string_view text, int caret,
                                     const NamensSuche& suche);

    [[nodiscard]] std::uint16_t GetLetzteTaste() const { return m_nLetzteTaste; }

private:
    std::uint16_t m_nLetzteTaste = 0;
};

// The completion state all grids share.
CNamensErgaenzung& NamensErgaenzung();
