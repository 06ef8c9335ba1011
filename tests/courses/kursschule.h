#pragma once
// The small school of the course list tests: classes 1a and 1b in grade 1,
// 2a in grade 2.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "model/student.h"
#include "model/untschueler.h"
#include "support/fixture.h"
#include "support/koppschule.h"

class KursSchulTest : public SchulTest {
protected:
    // A new student of the class (none: null); long name as given.
    static CStudent& NeuerStudent(const char* name, CKla* kla, const char* langname)
    {
        auto* s = static_cast<CStudent*>(fixture::NeuesElement('T', name, langname));
        s->m_pKlasse = kla;
        return *s;
    }
    // A new subject.
    static CFa* Fach(const char* name) { return static_cast<CFa*>(fixture::NeuesElement('F', name)); }
    // A lesson with the coupling lines and an empty student list.
    static CUnt& KursUnt(int nummer, std::initializer_list<koppschule::Zeile> zeilen)
    {
        CUnt& unt = koppschule::NeuerUnt(nummer, zeilen);
        unt.m_pSchueler = std::make_unique<CUntSchueler>();
        return unt;
    }
    // The students' short names in order.
    static std::vector<std::string> Namen(const std::vector<CStudent*>& studenten)
    {
        std::vector<std::string> namen;
        for (const CStudent* s : studenten) namen.push_back(s->m_strName);
        return namen;
    }
    void SetUp() override
    {
        SchulTest::SetUp();
        m_Schule.k1a->m_nJahrgang = 1;
        m_Schule.k1b->m_nJahrgang = 1;
        m_Schule.k2a->m_nJahrgang = 2;
    }
};
