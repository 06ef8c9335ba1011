#pragma once
// CFeld: the value record of one mask or grid field: the field id, the text
// before the edit (prior text) and the edited text. The masks fill it when
// the user changes a field; storing it writes the edited text into the
// object the mask shows. The change list keeps its texts, and an undo
// stores a record with the two texts exchanged.

#include <cstdint>
#include <string>

struct CFeld {
    std::int32_t m_nId = 0;
    std::string m_strAlt;  // prior text
    std::string m_strNeu;  // edited text
};
