#pragma once
// CKurs: a course of the course planning: a lesson with a student list and
// one of its subjects. IKursPlanungDienste is what the year-period planning
// asks of the course planning: the course lookup by lesson and subject, all
// courses and all students. The course planning lives in a higher layer and
// registers itself; until then the least true answer is given: every lesson
// with a student list (not deleted) is a course of each of its subjects.

#include <memory>
#include <vector>

class CFa;
class CStudent;
class CUnt;

class CKurs {
public:
    CKurs() = default;
    CKurs(CUnt* unt, CFa* fach) : m_pUnt(unt), m_pFa(fach) {}

    CUnt* m_pUnt = nullptr;  // the course's lesson; not owned
    CFa* m_pFa = nullptr;    // its subject; not owned
};

class IKursPlanungDienste {
public:
    virtual ~IKursPlanungDienste() = default;
    // Rebuilds the course lookup when the lesson list changed.
    virtual void Aktualisieren() = 0;
    // The course of the lesson and subject; null when none.
    [[nodiscard]] virtual CKurs* FindKurs(const CUnt* unt, const CFa* fach) = 0;
    // The courses (flag 1: all courses).
    [[nodiscard]] virtual std::vector<CKurs*> FillKurse(int flags) = 0;
};

// Registers the course planning (null: none); returns the one before.
IKursPlanungDienste* SetKursPlanungDienste(IKursPlanungDienste* dienste);

// The registered course planning's answers, or the least true ones.
namespace kursplanung {

void Aktualisieren();
CKurs* FindKurs(const CUnt* unt, const CFa* fach);
std::vector<CKurs*> FillKurse(int flags);
// The students that are not deleted, in list order.
std::vector<CStudent*> FillStudenten();

}  // namespace kursplanung
