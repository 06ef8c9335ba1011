#pragma once
// What the course choices need of the course planning: the course a
// student's course key names for a subject, and the test whether a course
// fits the student. The course planning lives in a higher layer and
// registers itself here; while none is registered a student has no course
// key (the given course is kept) and every course fits.

class CFa;
class CStudent;
class CUnt;

class IKursDienste {
public:
    virtual ~IKursDienste() = default;
    // The course lesson the student's course key names for the subject;
    // `kurs` when the student has no key.
    virtual CUnt* FindKurs(const CStudent& student, CUnt* kurs, const CFa* fach) const = 0;
    // 0 when the course fits the student in the mode, else not 0.
    virtual int PruefeKurs(const CStudent& student, const CUnt& kurs, const CFa* fach, int modus) const = 0;
};

// Registers the services (null: none); returns the ones registered before.
IKursDienste* SetKursDienste(IKursDienste* dienste);

// The registered services' answers, or those without course planning.
CUnt* FindKurs(const CStudent& student, CUnt* kurs, const CFa* fach);
int PruefeKurs(const CStudent& student, const CUnt& kurs, const CFa* fach, int modus);
