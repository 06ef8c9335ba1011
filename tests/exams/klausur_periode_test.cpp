// An exam resolved again for another term: its courses become the term's
// lessons, and what the term lacks is taken out with a switchable message.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/nachfrage.h"
#include "exams/klausur.h"
#include "model/fa.h"
#include "support/nachfragefake.h"
#include "support/vglperiodenschule.h"

namespace {

class KlausurPeriodeTest : public SchulTest {};

TEST_F(KlausurPeriodeTest, CoursesFollowTheTermAndMissingOnesAreReportedUntilTickedOff)
{
    CVglPeriodenSchule perioden(m_Schule);
    CNachfrageFake fake;
    CNachfrageObj meldung(0, 48);
    CKlausur klausur("A", 0, 1, 1);
    klausur.m_aKurse = {CKlausurKurs(perioden.u5, m_Schule.sp, 0), CKlausurKurs(perioden.u2, m_Schule.ma, 0)};
    klausur.AddLehrer(0, m_Schule.hugo);  // no copies per term: stays

    klausur.PeriodeAnwenden(1, meldung);
    EXPECT_EQ(klausur.m_nPeriode, 1);
    ASSERT_EQ(klausur.m_aKurse.size(), 1U);
    EXPECT_EQ(klausur.m_aKurse[0].pUnt, perioden.dort2);
    EXPECT_EQ(klausur.m_aKurse[0].pFach, m_Schule.ma);
    EXPECT_EQ(klausur.m_aAufsichten[0].apLehrer.size(), 1U);
    ASSERT_EQ(fake.fragen.size(), 1U);
    EXPECT_EQ(fake.fragen[0].text, "Den Kurs SP gibt es in der Periode P2 nicht.");
    EXPECT_EQ(fake.fragen[0].icon, 48);

    // Ticked off, the kind is not shown again.
    fake.haken = true;
    klausur.m_aKurse = {CKlausurKurs(perioden.u5, m_Schule.sp, 0)};
    klausur.PeriodeAnwenden(1, meldung);
    klausur.m_aKurse = {CKlausurKurs(perioden.u5, m_Schule.sp, 0)};
    klausur.PeriodeAnwenden(1, meldung);
    EXPECT_TRUE(klausur.m_aKurse.empty());
    EXPECT_EQ(fake.fragen.size(), 2U);
}

}  // namespace
