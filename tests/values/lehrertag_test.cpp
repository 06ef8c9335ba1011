// A teacher's day characters for the substitution proposals and the weekly
// stand-by periods.

#include <gtest/gtest.h>

#include <string>

#include "model/untstd.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "support/fixture.h"
#include "support/stpelschule.h"
#include "values/lehrertag.h"

namespace {

class LehrerTagTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        // Periods 1 to 4 make the morning, 5 and 6 the afternoon.
        CZeitraster& raster = TheZeitraster();
        for (int stunde = 1; stunde <= raster.GetStunden(); ++stunde) {
            CZrStunde& slot = *raster.GetStunde(stunde);
            const int periode = stunde - slot.m_nTagBeginn + 1;
            slot.m_nHalbtagBeginn = periode <= 4 ? slot.m_nTagBeginn : slot.m_nTagBeginn + 4;
        }
    }

    static int Slot(int tag, int periode) { return TheZeitraster().FindStunde(tag, periode)->m_nStunde; }

    std::string Zeichen(int tag, int option) const
    {
        std::string zeichen = "alt";
        const int anzahl = LehrerTagesZeichen(*m_Schule.hugo, tag, zeichen, option);
        EXPECT_EQ(anzahl, static_cast<int>(zeichen.size()));
        return zeichen;
    }

    stpelschule::Unterrichte m_Unt;
};

TEST_F(LehrerTagTest, DayCharactersMarkLessonsGapsAndDistances)
{
    CLe* hugo = m_Schule.hugo;
    CUnt& deutsch = m_Unt.Neu(3, {m_Schule.k1a}, {hugo});
    CUnt& bereitschaft = m_Unt.Neu(1, {}, {hugo});
    bereitschaft.m_nZustand2 |= CUnt::kZ2Bereitschaft;
    CUnt& halb = m_Unt.Neu(1, {m_Schule.k1b}, {hugo});
    halb.m_nFlags |= CUnt::kHalbeStunde;

    // Monday: a stand-by period in the 4th period only.
    stpelschule::Unterrichte::Platziere(bereitschaft, 0, Slot(1, 4), {hugo});
    // Tuesday: lessons in the 2nd and 4th period, a half period in the 5th.
    stpelschule::Unterrichte::Platziere(deutsch, 0, Slot(2, 2), {hugo});
    stpelschule::Unterrichte::Platziere(deutsch, 1, Slot(2, 4), {hugo});
    stpelschule::Unterrichte::Platziere(halb, 0, Slot(2, 5), {hugo}, CUntStd::kErsteHaelfte);

    EXPECT_EQ(Zeichen(1, kTagesZeichenArten), "321*99");
    EXPECT_EQ(Zeichen(1, 0), "321x99");
    EXPECT_EQ(Zeichen(2, kTagesZeichenArten), "1x0x&1");
    EXPECT_EQ(Zeichen(3, 0), "999999");
    EXPECT_EQ(Zeichen(0, 0), "");
    EXPECT_EQ(Zeichen(TheZeitraster().GetTage() + 1, 0), "");

    EXPECT_EQ(GetBereitschaftsStunden(*hugo), 1);
    EXPECT_EQ(GetBereitschaftsStunden(*m_Schule.maier), 0);
}

}  // namespace
