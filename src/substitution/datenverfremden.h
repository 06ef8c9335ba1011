#pragma once
// Makes a school's names unrecognisable in place, for a copy of the data a
// school hands on: every name keeps its first character. In a teacher's
// short name each further character becomes the next character; in the
// long names of teachers and classes blanks and "?" stay, the vowels a, e,
// i, o, u rotate (a to e ... u to a) and every other character becomes the
// next one. A next character beyond "z" becomes "r". A long name that
// begins with "=" keeps its characters up to the first blank.

#include <string>
#include <string_view>

class CDaten;

[[nodiscard]] std::string VerfremdeKurzname(std::string_view name);
[[nodiscard]] std::string VerfremdeLangname(std::string_view name);

// The teachers' short and long names and the classes' long names, in every
// period; the changed elements are marked changed.
void DatenVerfremden(CDaten& daten);
