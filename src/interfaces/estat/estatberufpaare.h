#pragma once
// The built-in table of Bildungsgang/Ausbildungsberuf code pairs: records
// of ten digits (five of the Bildungsgang, five of the Ausbildungsberuf),
// ended by a NUL character.

#include <string_view>

// The table with its NUL; empty when the program holds none.
std::string_view EStatBerufPaare();
// Whether a record of the table pairs the five-character Bildungsgang
// code with an Ausbildungsberuf.
[[nodiscard]] bool EStatBerufPaareKennen(std::string_view bildungsgang);
