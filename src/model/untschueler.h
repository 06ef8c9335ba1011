#pragma once
// CUntSchueler: the student list of a course lesson with its minimum and
// maximum number of students. The lesson owns it; the students it lists are
// elements of the student list.

#include <cstdint>
#include <vector>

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

// The student lists of the two lessons share a student: that student (the
// first of a's list found in b's), else null. Lessons without a list share
// none.
CStudent* StudentKollision(const CUnt& a, const CUnt& b);
