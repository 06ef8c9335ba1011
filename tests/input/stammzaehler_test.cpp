// The teacher grid's substitution counter columns: the counters of the
// counting range by their own kinds, shown as the counting settings say.

#include <gtest/gtest.h>

#include <string>

#include "../substitution/kalenderschule.h"
#include "calendar/kalendertag.h"
#include "input/spalteninfo.h"
#include "input/stammwerte.h"
#include "model/vtreinstellungen.h"
#include "substitution/vertretung.h"
#include "support/stpelschule.h"

namespace {

class StammZaehlerTest : public VtrDiensteTest {
protected:
    void TearDown() override
    {
        TheVtrEinstellungen().m_bStundenMinuten = false;
        TheVtrEinstellungen().m_bPausenaufsichtenZaehlen = false;
        SetKalenderTag(CDatum());
        VtrDiensteTest::TearDown();
    }
    static std::string Text(CElement& element, int spalte)
    {
        CSpaltenInfoArray infos;
        GetStammWerte(&element, &infos);
        return infos[spalte].m_strText;
    }
};

TEST_F(StammZaehlerTest, CounterColumnsCountTheCountingRange)
{
    const auto& s = m_Schule;
    SetKalenderTag(testenv::Datum(20240902));
    CTavero& tavero = TheTavero();
    tavero.m_nZaehlZeitraum = 1;  // the week
    // Maier substitutes twice this week and once in the next, and takes a
    // break supervision this week.
    for (const int tag : {20240902, 20240903, 20240910}) {
        CVertretung& v = tavero.NeueVertretung(testenv::Datum(tag), 2);
        v.Setze(CVertretung::kVertretung, true);
        v.m_pVertreter = s.maier;
    }
    CVertretung& aufsicht = tavero.NeueVertretung(testenv::Datum(20240904), 1);
    aufsicht.m_pGang = s.aula;
    aufsicht.m_pVertreter = s.maier;
    TheVtrEinstellungen().m_bPausenaufsichtenZaehlen = true;

    EXPECT_EQ(Text(*s.maier, 43), "2");  // balance
    EXPECT_EQ(Text(*s.maier, 44), "0");  // cancellations
    EXPECT_EQ(Text(*s.maier, 45), "2");  // substitutions
    EXPECT_EQ(Text(*s.maier, 46), "1");  // break supervisions
    TheVtrEinstellungen().m_bStundenMinuten = true;
    EXPECT_EQ(Text(*s.maier, 45), "2:0");
    EXPECT_EQ(Text(*s.maier, 46), "1");  // always a plain count
    EXPECT_EQ(Text(*s.hugo, 43), "0");
}

TEST_F(StammZaehlerTest, TheStandByColumnCountsTheWeeklyPeriodsOfStandByLessons)
{
    stpelschule::Unterrichte unterrichte;
    unterrichte.Neu(2, {}, {m_Schule.hugo}).m_nZustand2 |= CUnt::kZ2Bereitschaft;
    unterrichte.Neu(3, {}, {m_Schule.hugo});
    EXPECT_EQ(Text(*m_Schule.hugo, 41), "2");
    EXPECT_EQ(Text(*m_Schule.maier, 41), "0");
}

}  // namespace
