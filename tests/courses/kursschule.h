#pragma once
// The small school of the course list tests: classes 1a and 1b in grade 1,
// 2a in grade 2.

#include "support/fixture.h"

class KursSchulTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_Schule.k1a->m_nJahrgang = 1;
        m_Schule.k1b->m_nJahrgang = 1;
        m_Schule.k2a->m_nJahrgang = 2;
    }
};
