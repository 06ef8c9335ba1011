#pragma once
// The small school of the course list tests: classes 1a and 1b in grade 1,
// 2a in grade 2.

#include <string>
#include <vector>

#include "model/student.h"
#include "support/fixture.h"

class KursSchulTest : public SchulTest {
protected:
    // A new student of the class (none: null); long name as given.
    static CStudent& NeuerStudent(const char* name, CKla* kla, const char* langname)
    {
        auto* s = static_cast<CStudent*>(fixture::NeuesElement('T', name, langname));
        s->m_pKlasse = kla;
        return *s;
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
