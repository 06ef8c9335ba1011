#pragma once
// The print names of teachers and students: the name composed from the
// element's fields as the print-name settings of CDaten choose (field
// numbers of the print-field catalogue). Lists and reports reach them
// through CStpEl::GetText.

#include <cstdint>
#include <string>

class CElement;
class CLe;
class CStudent;

// Field numbers that name a teacher.
inline constexpr std::int32_t kDruckLeKurzname = 1;     // long name, else short name
inline constexpr std::int32_t kDruckLeLangname = 2;
inline constexpr std::int32_t kDruckLeAlias = 3;        // description text of kind 0
inline constexpr std::int32_t kDruckLeVorLang = 4;      // first name, long name
inline constexpr std::int32_t kDruckLePersonalNr = 18;
inline constexpr std::int32_t kDruckLeTitelLang = 28;   // title, long name
inline constexpr std::int32_t kDruckLeTitelVorLang = 29;
inline constexpr std::int32_t kDruckLeTitelLangVor = 30;  // title long name, first name
inline constexpr std::int32_t kDruckLeLangVor = 31;       // long name, first name
// Field numbers that name a student.
inline constexpr std::int32_t kDruckStKurzname = 10;
inline constexpr std::int32_t kDruckStLangname = 11;
inline constexpr std::int32_t kDruckStVorLang = 12;
inline constexpr std::int32_t kDruckStNummer = 15;
inline constexpr std::int32_t kDruckStLangVor = 24;
inline constexpr std::int32_t kDruckStKurzVorLang = 25;

// The teacher's name for the field number; an empty composition gives the
// long name, or the short name when that is empty too. Any other field
// number gives the short name.
std::string LeDruckname(const CLe& le, std::int32_t feld);
// The student's name for the field number; an empty composition, and any
// other field number, give the short name.
std::string StudentDruckname(const CStudent& student, std::int32_t feld);
// The additional name text that follows a teacher's or a student's long name
// in titles and headings (", " and it): the first name; empty for other
// elements and for none.
std::string NamenZusatz(const CElement* element);
