#pragma once
// The small school with the school year 2024/25 (Christmas holidays from
// 23 December to 3 January, a public holiday on Thursday 3 October) on a
// grid of five days of eight periods, its calendar built on Wednesday
// 11 September 2024 as the current day: the school of the calendar window's
// tests. The document's modified mark is counted in m_nGeaendert.

#include "calendar/kalender.h"
#include "model/dokumentaenderung.h"
#include "substitution/tavero.h"
#include "support/fixture.h"
#include "support/kalenderuhr.h"
#include "support/testenv.h"

class KalenderFensterSchule : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetZeitraster(5, 8);
        testenv::SetSchuljahr(20240902, 20250630, 0, {{20241223, 20250103, false}, {20241003, 20241003, true}});
        CKalender& kalender = TheKalender();
        kalender.SetUhr([] { return testenv::Mittag(2030, 9, 11); });
        kalender.Build();
        kalender.UpdateTagFlags();
        m_nGeaendert = 0;
        m_pVorher = SetDokumentGeaendertFn([] { ++m_nGeaendert; });
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        SetDokumentGeaendertFn(m_pVorher);
        TheTavero().DeleteAll();
        TheKalender().DeleteTage();
        TheKalender().m_nSpaltenBreite = CKalender::kStandardSpaltenBreite;
        testenv::SetSchuljahr(0, 0);
        testenv::SetZeitraster(0, 0);
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }

    static inline int m_nGeaendert = 0;

private:
    DokumentGeaendertFn m_pVorher = nullptr;
};
