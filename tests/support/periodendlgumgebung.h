#pragma once
// The setting of the periods dialog's tests: a school with the school year
// 2 September 2024 to 30 June 2025, no periods but the whole school year
// that the dialog's command makes, and an empty message record.

#include "base/meldung.h"
#include "model/periodenverw.h"
#include "support/fixture.h"
#include "support/testenv.h"

class PeriodenDlgUmgebung : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20240902, 20250630);
        m_Verw.DeleteAll();
        testenv::Meldungen().Clear();
        m_Verw.EnsurePeriode();
    }
    void TearDown() override
    {
        m_Verw.DeleteAll();
        testenv::Meldungen().Clear();
        testenv::Meldungen().antwort = IDOK;
        SchulTest::TearDown();
        testenv::SetSchuljahr(0, 0);
    }

    CPeriodenVerw& m_Verw = ThePeriodenVerw();
};
