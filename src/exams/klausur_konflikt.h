#pragma once
// The course conflicts of exams: one entry per lesson that takes place at a
// day and period while some of its students write an exam there.

#include <memory>
#include <string>
#include <vector>

class CFa;
class CKla;
class CKlausur;
class CLe;
class CStudent;
class CUnt;

// The message of a student check code (-1 to -4, texts 40225 to 40229):
// the student's short name, the other exam's display text or the weekly
// maximum; empty for any other code.
std::string StudentPruefText(int code, const CStudent& student, const CKlausur* andere, int wochenMaximum);

class CKlausurKonflikt {
public:
    // Inserts the exam in order (once) and adds the students of its scratch list
    // the entry does not hold yet.
    void AddKlausur(CKlausur& klausur);
    // The first exam not marked deleted that the student writes; null.
    [[nodiscard]] CKlausur* FindKlausurMitStudent(const CStudent* student) const;

    int nTag = 0;
    int nStunde = 0;          // period index of the time grid
    bool bErledigt = false;   // substitution planning changed the lesson there
    CUnt* pUnt = nullptr;     // not owned
    CFa* pFach = nullptr;     // not owned
    CLe* pLehrer = nullptr;   // may be null; not owned
    std::vector<CKla*> apKlassen;        // of the teacher's coupling lines, in line order
    std::vector<CKlausur*> apKlausuren;  // day, first, last period; not owned
    std::vector<CStudent*> apStudenten;  // not owned
};

// The entries of one day and period; owns them.
class CKlausurKonfliktListe {
public:
    [[nodiscard]] CKlausurKonflikt* FindKlausurKonflikt(const CUnt* unt, const CFa* fach) const;

    std::vector<std::unique_ptr<CKlausurKonflikt>> m_apEintraege;
};
