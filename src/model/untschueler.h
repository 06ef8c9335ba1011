#pragma once
// CUntSchueler: the student list of a course lesson with its minimum and
// maximum number of students. The lesson owns it; the students it lists are
// elements of the student list.

#include <cstdint>
#include <vector>

class CFa;
class CStudent;
class CUnt;

class CUntSchueler {
public:
    // m_nLeer bits: the value was not given.
    static constexpr std::uint8_t kMinimumLeer = 0x01;
    static constexpr std::uint8_t kMaximumLeer = 0x02;

    // Copies both limits, the blank flags and every student pointer.
    void CopyFrom(const CUntSchueler& quelle);
    // Both null: true; one null: false; otherwise the same set of students
    // and equal limits and blank flags.
    [[nodiscard]] static bool IsGleich(const CUntSchueler* a, const CUntSchueler* b);
    // The release before the list is freed. When the lesson is deleted, every
    // listed student's choice linked to it loses that link, and a choice
    // whose key number is 0 is deleted. Then the list and the limits are
    // cleared.
    void Detach(const CUnt& unt);

    std::vector<CStudent*> m_apStudenten;  // not owned
    std::uint8_t m_nLeer = kMinimumLeer | kMaximumLeer;
    std::int16_t m_nMinimum = 0;
    std::int16_t m_nMaximum = 999;
};

// SortKursStudenten flags.
inline constexpr int kKursStudFolge = 0x01;   // first students of a group first, then a fixed order
inline constexpr int kKursStudKlasse = 0x02;  // class short name, then short name, without case
inline constexpr int kKursStudName = 0x04;    // short name without case
// Orders the students stably by the flags' keys. The fixed order numbers
// the students of the student list by their position when one of them has
// no number yet.
void SortKursStudenten(std::vector<CStudent*>& studenten, int flags);

// The student lists of the two lessons share a student: that student (the
// first of a's list, in the fixed order, found in b's), else null. Both
// lists are put into the fixed order and scanned side by side. Lessons
// without a list share none.
CStudent* StudentKollision(const CUnt& a, const CUnt& b);
// The students of the lesson's list whose choice for the lesson and the
// subject (any subject for null) has that subject or none; with
// `nachVorn` they move to the front of the list in their order.
int GetKursStudentenZahl(const CUnt* unt, const CFa* fach, bool nachVorn);
