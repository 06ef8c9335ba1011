#pragma once
// Small texts of the master-data grids and the values-per-period grid: a
// teacher's value and difference, a teacher's departments, an alias's
// elements, a lesson's short label, the letter of a bracketed heading and
// the number of a bracketed suffix.

#include <string>
#include <string_view>

class CAlias;
class CLe;
class CUnt;

// The teacher's value and value minus target with three decimals (the
// annual figures with the setting "Jahreswerte").
void LeWertTexte(CLe& le, std::string& wert, std::string& differenz);
// The short names of the teacher's departments joined by ",".
[[nodiscard]] std::string LeAbteilungenText(const CLe& le);
// The element column of an alias: all classes of a class alias, else the
// first element; lesson numbers for lesson aliases; empty for none.
[[nodiscard]] std::string AliasElementeText(const CAlias* alias);
// "1a / M / (17)": first class, first subject ("?" for none), number.
[[nodiscard]] std::string UntKurzText(const CUnt& unt);
// The character between "(" and ")" when exactly one stands there; '?'.
[[nodiscard]] char KlammerBuchstabe(std::string_view text);
// Appends the heading's letter, after "," when the list is not empty.
void AddKlammerBuchstabe(std::string& liste, std::string_view ueberschrift);
// The number between the last "(" and the last character; 0 without.
[[nodiscard]] int ZahlInKlammern(std::string_view text);
