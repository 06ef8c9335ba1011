#pragma once
// The names the school generator gives its elements: German subject
// abbreviations with their long names and weekly periods, teachers' short
// names made of surnames, classes by grade and letter, rooms by floor and
// the specialist rooms of the subjects that need one.

#include <span>
#include <string>
#include <string_view>

namespace schulnamen {

struct Fach {
    std::string_view kurz;
    std::string_view lang;
    int wochenstunden;
    std::string_view fachraum;  // the specialist room's short name; empty when the class room does
};

// The subjects in the order a class takes them (the main subjects first).
std::span<const Fach> Faecher();

struct Fachraum {
    std::string_view kurz;
    std::string_view lang;
};

// The specialist rooms, the sports hall first.
std::span<const Fachraum> Fachraeume();

// Surnames for the teachers.
std::span<const std::string_view> Nachnamen();
// First names for the teachers.
std::span<const std::string_view> Vornamen();

// A student's first name and whether it is a girl's.
struct Vorname {
    std::string_view name;
    bool weiblich = false;
};
// First names for the students, a girl's and a boy's in turn.
std::span<const Vorname> SchuelerVornamen();

// The short name of subject i beyond the list: "WP1", "WP2" ...
std::string ZusatzFach(int i);
// Class i of a school with `parallel` classes per grade, from grade 5:
// "5a", "5b", ... "6a".
std::string Klasse(int i, int parallel);
// Class room i: "R101" ... "R110", then "R201" ...
std::string Raum(int i);
// A teacher's short name from the surname: its first three letters in
// upper case with umlauts spelt out ("Müller" -> "MUE"); with `variante` 1
// the first two and the last letter ("Schulz" -> "SCZ"), with a higher one
// the three letters and the number ("SCH3").
std::string LehrerKurz(std::string_view nachname, int variante);
// A student's short name: the surname with umlauts spelt out and the first
// two letters of the first name ("Müller", "Lena" -> "MuellerLe"); with
// `variante` above 0 the number after it ("MuellerLe2").
std::string SchuelerKurz(std::string_view nachname, std::string_view vorname, int variante);

}  // namespace schulnamen
