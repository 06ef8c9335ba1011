#pragma once
// Students and course lessons for the tests of the course choices, on top of
// the small school of the fixture: the students are elements of the student
// list, the courses lessons owned by the test with a student list each.

#include <memory>
#include <string>
#include <vector>

#include "support/fixture.h"
#include "model/student.h"
#include "model/unt.h"

namespace studentschule {

// A student of the class appended to the student list.
inline CStudent* NeuerStudent(const std::string& name, CKla* kla, std::uint8_t geschlecht = CStudent::kMaennlich)
{
    auto* student = static_cast<CStudent*>(fixture::NeuesElement('T', name));
    student->m_pKlasse = kla;
    student->m_nStudentFlags = static_cast<std::uint8_t>(student->m_nStudentFlags | geschlecht);
    return student;
}

class Kurse {
public:
    // A new lesson with the number, weekly periods, subject and classes:
    // one coupling line that names the subject and every class. A course
    // (`kurs`) gets an empty student list; the classes list the lesson.
    CUnt& Neu(int nummer, int stunden, CFa* fach, std::vector<CKla*> klassen, bool kurs = true)
    {
        auto unt = std::make_unique<CUnt>();
        unt->m_nNummer = nummer;
        unt->m_nStunden = static_cast<std::uint8_t>(stunden);
        unt->m_nOffen = static_cast<std::uint8_t>(stunden);
        unt->m_aStd.resize(static_cast<std::size_t>(stunden));
        unt->m_apFa.push_back(fach);
        CKoppZeile zeile;
        zeile.m_nFaIndex = 1;
        for (CKla* kla : klassen) {
            unt->m_apKla.push_back(kla);
            unt->m_aKlaZeichen.push_back(' ');
            zeile.m_aKlaIndex.push_back(static_cast<std::uint8_t>(unt->m_apKla.size()));
            kla->m_apUnterrichte.push_back(unt.get());
        }
        unt->m_aKoppZeilen.push_back(zeile);
        if (kurs) unt->m_pSchueler = std::make_unique<CUntSchueler>();
        m_apUnt.push_back(std::move(unt));
        return *m_apUnt.back();
    }

private:
    std::vector<std::unique_ptr<CUnt>> m_apUnt;
};

}  // namespace studentschule
