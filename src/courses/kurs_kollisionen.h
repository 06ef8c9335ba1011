#pragma once
// The collisions of one course with other lessons (CKursBestand::
// FindKollisionen): one record per course met, with the lesson, the common
// teacher and the common students. The band matrix and the band operations
// show them.

#include <memory>
#include <vector>

class CKurs;
class CLe;
class CStudent;
class CUnt;

struct CKursKollision {
    CKurs* m_pKurs = nullptr;  // the other lesson's course or null; not owned
    CUnt* m_pUnt = nullptr;    // the other lesson; not owned
    CLe* m_pLe = nullptr;      // the common teacher or null; not owned
    std::vector<CStudent*> m_apStudenten;  // the common students; not owned
};

class CKursKollisionen {
public:
    // Summe flags.
    static constexpr int kStudenten = 0x01;  // the records' students
    static constexpr int kLehrer = 0x02;     // 1 per record with a teacher

    // The record of the course; null for none (and for a null course).
    [[nodiscard]] CKursKollision* Find(const CKurs* kurs) const;
    // The record of the course, else a new one appended for it.
    CKursKollision& FindOrAdd(CKurs* kurs);
    void DeleteAll() { m_apEintraege.clear(); }
    [[nodiscard]] int Summe(int flags) const;

    [[nodiscard]] const std::vector<std::unique_ptr<CKursKollision>>& Eintraege() const { return m_apEintraege; }

private:
    std::vector<std::unique_ptr<CKursKollision>> m_apEintraege;
};
