#pragma once
// The value of a grid or mask cell as the cell-text setters see it: the value
// kind of its field and the text the cell shows. The mask field of the views
// builds on this record; the setters write only the text.

#include <cstdint>
#include <string>

struct CZellWert {
    // Value kinds that change how a text is written.
    static constexpr std::uint8_t kDezimalwert = 3;    // decimal value (thousandths)
    static constexpr std::uint8_t kPersonenDatum = 8;  // date of a person, written with its year

    std::uint8_t m_nArt = 0;
    std::string m_strText;
};
