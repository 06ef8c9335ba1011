#pragma once
// The school of the year-period planning tests: the planning's services
// registered and both descriptors in their starting state before and after
// each test.

#include "calendar/fensterperfin.h"
#include "support/fixture.h"

class PerFinTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        PerFinDiensteAnmelden();
        ThePerFin(0).Reset();
        ThePerFin(1).Reset();
    }
    void TearDown() override
    {
        ThePerFin(0).Reset();
        ThePerFin(1).Reset();
        SchulTest::TearDown();
    }
};
