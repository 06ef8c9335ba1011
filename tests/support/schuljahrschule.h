#pragma once
// The small school of the model tests with the school year 2024/25: lessons
// get their validity range from the school year.

#include "support/fixture.h"
#include "support/testenv.h"

class SchuljahrSchulTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20240902, 20250630);
    }
    void TearDown() override
    {
        SchulTest::TearDown();
        testenv::SetSchuljahr(0, 0);
    }
};
