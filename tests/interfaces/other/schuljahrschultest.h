#pragma once
// The small test school in the school year 2025/26, with the messages
// cleared before and after each test.

#include "support/fixture.h"
#include "support/testenv.h"

class SchuljahrSchulTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20250901, 20260630);
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        testenv::SetSchuljahr(0, 0);
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }
};
