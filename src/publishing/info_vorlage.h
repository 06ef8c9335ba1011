#pragma once
// The line rules of the Info site's templates: the "<LIN=key>" placeholders,
// the "^" parameters of the warning pages, the built-in warning page, the
// period text of a week and the escapes of names written into the
// navigation's script strings and option lists.

#include <string>
#include <string_view>
#include <vector>

class CDatum;
struct CInfoStatischSettings;

// The line with every "<LIN=key>" tag replaced (text number, "@prg", "@ver",
// "@he1", "@he2", "@sn1", "@sn2", "@dat", "@tim", "@naw", "@naw2", "@ltr",
// "@abt"; any other key gives nothing). `profil` may be null.
[[nodiscard]] std::string ErsetzePlatzhalter(const CInfoStatischSettings* profil, std::string_view zeile);

// The line with "^1", "^2", ... replaced by the parameters (1-based), "^^" by
// "^"; a "^" with any other character is removed with it. A "^" that ends
// the line stays.
[[nodiscard]] std::string ErsetzeParameter(std::string_view zeile, const std::vector<std::string>& parameter);

// "d.m." of the date.
[[nodiscard]] std::string InfoTagMonat(const CDatum& datum);
// The week from its first day: "d.m. - d.m." (first day and six days later).
[[nodiscard]] std::string InfoWochenText(const CDatum& erster);

// The page that stands in for a missing warning template.
[[nodiscard]] std::string EingebauteWarnungsSeite(std::string_view meldung);
// The message of a warning page: kind 1 (no substitution data) or 2 (no
// timetable data) for the element's short name and the period text.
[[nodiscard]] std::string WarnungsMeldung(int art, std::string_view name, std::string_view zeitraum);

// A name as the text of a script string in double quotes: "\" as "\\", the
// double quote as "\"" and "<" as "\x3C", so that no name ends the string or
// the script.
[[nodiscard]] std::string InfoSkriptText(std::string_view name);
