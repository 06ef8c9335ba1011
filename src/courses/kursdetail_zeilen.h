#pragma once
// The rows of the course detail form: one course in a row (subject, lesson
// number, teacher, classes, weekly hours, assigned students, bands) and,
// for a student's choice, one row per course that collides with it and the
// reason. Without a course, a lesson ignored in the timetable says so.

#include <array>
#include <string>
#include <vector>

class CKurs;
class CStudent;
class CUnt;
class CWal;

// What the form is asked to show; every part may be missing.
struct CKursDetailAnfrage {
    const CStudent* m_pStudent = nullptr;
    const CKurs* m_pKurs = nullptr;
    const CWal* m_pWal = nullptr;  // the student's choice the course is shown for
    // A lesson item, used when no course is given: the lesson and its name.
    const CUnt* m_pUnt = nullptr;
    std::string m_strUntName;
};

namespace kursdetail {
inline constexpr int kSpalten = 8;
inline constexpr int kSpalteFehler = 7;
// The collision kinds tested, in the order their rows follow the course.
inline constexpr std::array<int, 4> kKollisionsArten{0x02, 0x08, 0x04, 0x100};
}  // namespace kursdetail

using CKursDetailZeile = std::array<std::string, kursdetail::kSpalten>;

// The captions of the eight columns.
[[nodiscard]] CKursDetailZeile KursDetailKoepfe();
// Columns 0 to 6 of the course; column 7 empty.
[[nodiscard]] CKursDetailZeile KursDetailZeile(const CKurs& kurs);
// The data rows the request shows: always at least one (an empty row when
// there is nothing to show).
[[nodiscard]] std::vector<CKursDetailZeile> KursDetailZeilen(const CKursDetailAnfrage& anfrage);
