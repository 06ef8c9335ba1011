#pragma once
// CStudentKursMatrix: the student-course matrix of the course planning. One
// line per student (sorted by class, within a class by long name) with the
// number of courses chosen, the running number in the class, the names and
// "1" under each course chosen; after each class its totals, after each
// grade the grade's totals.

#include <cstdint>
#include <vector>

#include "report/bericht.h"

class CKla;
class CStudent;
class CUnt;

class CStudentKursMatrix : public CBericht {
public:
    // Line flags.
    static constexpr std::uint32_t kZeileStudent = 0xFE000041;
    static constexpr std::uint32_t kZeileKopf = 0xFE000009;
    static constexpr std::uint32_t kZeileKlasse = 0xFE000021;
    static constexpr std::uint32_t kZeileJahrgang = 0xFE000001;
    static constexpr std::uint32_t kZeileLeer = 0xFE000009;
    static constexpr std::uint32_t kTextKopf = 0xFB000021;
    // The columns before the courses: count, number, name, first name.
    static constexpr int kFesteSpalten = 4;

    explicit CStudentKursMatrix(const CSeitenLayout* layout = nullptr, const CSchrift* schrift = nullptr);

    // Inserts the student by class text, within a class by long name.
    void AddStudent(CStudent* student);
    // A course column.
    void AddKurs(CUnt* kurs);
    [[nodiscard]] const std::vector<CStudent*>& GetStudenten() const { return m_apStudenten; }

    void Aufbauen() override;
    void Abschliessen() override { Build(); }
    // Writes the lines; the student and course lists are emptied.
    void Build();
    // The students from `start` on who chose the course: with flag 1 those
    // of the start student's grade (up to the first of a higher grade),
    // else those of its class (up to the class change after a match).
    [[nodiscard]] int ZaehleKurs(const CUnt* kurs, std::size_t start, int flag) const;
    void KlassenKopf(const CKla* klasse);
    // The class totals (students from `start`), with flag 1 also the grade
    // totals (from `jahrgangStart`), then an empty line.
    void Summen(const CKla* klasse, int flag);

    // The student chose the course.
    [[nodiscard]] static bool HatKurs(const CStudent& student, const CUnt* kurs);

private:
    std::vector<CStudent*> m_apStudenten;  // not owned
    std::vector<CUnt*> m_apKurse;          // not owned
    int m_nKlassenKurse = 0;
    int m_nKlassenStudenten = 0;
    int m_nJahrgangKurse = 0;
    int m_nJahrgangStudenten = 0;
    std::size_t m_nKlassenStart = 0;
    std::size_t m_nJahrgangStart = 0;
    std::vector<int> m_aZellen;  // the list part's column cells
    int m_nZeilenTeil = 0;
};
