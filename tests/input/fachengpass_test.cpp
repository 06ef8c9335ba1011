// The subject shortage: hours and open hours per subject, qualified
// teachers with their free hours, the share-out by open hours, subject
// groups and the bottleneck indicator.

#include <gtest/gtest.h>

#include "base/werteinstellungen.h"
#include "input/fachengpass.h"
#include "model/fa.h"
#include "model/le.h"
#include "model/schuljahr.h"
#include "model/unt.h"
#include "base/zeitbereich.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"

namespace {

using koppschule::NeuerUnt;

class FachEngpassTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_pOffen = static_cast<CLe*>(fixture::NeuesElement('L', "?"));
    }
    void TearDown() override
    {
        ResetWertEinstellungen();
        testenv::SetSchuljahr(0, 0);
        SchulTest::TearDown();
    }
    // The teacher's weekly target in hours, qualified for the subjects.
    static void Lehrer(CLe& le, int sollStunden, std::initializer_list<const char*> faecher)
    {
        le.m_nWochenSoll = sollStunden * 1000;
        le.m_nLeFlagsB &= static_cast<std::uint8_t>(~CLe::kWochenSollLeer);
        for (const char* fach : faecher) {
            CLbef lbef;
            lbef.m_strFach = fach;
            le.m_aLbef.push_back(lbef);
        }
    }
    CLe* m_pOffen = nullptr;
};

TEST_F(FachEngpassTest, CountsHoursOpenHoursTeachersAndSharesFreeHours)
{
    const auto& s = m_Schule;
    NeuerUnt(1, {{.fa = s.de, .klassen = {s.k1a}, .le = m_pOffen}}, 2);
    NeuerUnt(2, {{.fa = s.de, .klassen = {s.k1b}, .le = s.hugo}}, 3);
    NeuerUnt(3, {{.fa = s.ma, .klassen = {s.k1a}, .le = m_pOffen}, {.fa = s.ma, .klassen = {s.k1b}, .le = s.maier}}, 1);
    Lehrer(*s.hugo, 5, {"DE", "MA"});
    Lehrer(*s.maier, 1, {"MA"});  // its own line fills its target
    Lehrer(*s.schmidt, 4, {"DE"});
    s.schmidt->m_nFlags2 |= CElement::kGeloescht;  // a deleted teacher counts nowhere
    Lehrer(*m_pOffen, 9, {"DE"});                  // the placeholder is never qualified

    CFachEngpass().Rechnen(0);

    EXPECT_EQ(s.de->m_nEngpStd, 50);
    EXPECT_EQ(s.de->m_nEngpOffen, 20);
    EXPECT_EQ(s.de->m_nEngpLehrer, 1);
    EXPECT_EQ(s.ma->m_nEngpStd, 20);  // once per line
    EXPECT_EQ(s.ma->m_nEngpOffen, 10);
    EXPECT_EQ(s.ma->m_nEngpLehrer, 2);
    EXPECT_EQ(s.sp->m_nEngpStd, 0);
    // Hugo: target 5.0 h, teaching 3.0 h, 2.0 h free, shared 2:1 by open hours.
    EXPECT_EQ(s.de->m_nEngpMaxVfg, 20);
    EXPECT_EQ(s.ma->m_nEngpMaxVfg, 20);  // Maier adds 0
    EXPECT_EQ(s.de->m_nEngpVfg, 20 * 20 / 30);
    EXPECT_EQ(s.ma->m_nEngpVfg, 10 * 20 / 30);
}

TEST_F(FachEngpassTest, WithAnnualValuesTheFreeHoursComeFromTheAnnualTargetAndTotal)
{
    const auto& s = m_Schule;
    testenv::SetSchuljahr(20240902, 20250630);
    CZeitbereich jahr;
    jahr.Recount();
    const int wochen = TheSchuljahr().m_nSchulwochen;
    ASSERT_GT(wochen, 0);
    ASSERT_EQ(jahr.m_nWochen, wochen);
    NeuerUnt(1, {{.fa = s.de, .klassen = {s.k1a}, .le = m_pOffen}}, 2);
    CUnt& unt = NeuerUnt(2, {{.fa = s.de, .klassen = {s.k1b}, .le = s.hugo}}, 3);
    unt.m_pZeitbereich = &jahr;
    unt.CalcWertFaktor();
    Lehrer(*s.hugo, 9, {"DE"});
    s.hugo->m_nJahresSoll = 5 * wochen * 100;  // hundredths: five periods a week over the year
    WertEinstellungen einstellungen = GetWertEinstellungen();
    einstellungen.m_nFlags |= WertEinstellungen::kJahreswerte;
    SetWertEinstellungen(einstellungen);

    CFachEngpass().Rechnen(0);
    unt.m_pZeitbereich = nullptr;
    // Three of the five yearly periods a week are taught: 2.0 free, whatever the weekly target.
    EXPECT_EQ(s.de->m_nEngpMaxVfg, 20);
}

TEST_F(FachEngpassTest, IndicatorCases)
{
    CFa fa;
    EXPECT_EQ(CFachEngpass::Indikator(fa), 0);
    fa.m_nEngpOffen = 20;
    fa.m_nEngpVfg = 25;
    EXPECT_EQ(CFachEngpass::Indikator(fa), 200);
    fa.m_nEngpVfg = 20;
    EXPECT_EQ(CFachEngpass::Indikator(fa), 999);
    fa.m_nEngpVfg = 21;
    EXPECT_EQ(CFachEngpass::Indikator(fa), 1000);
}

TEST_F(FachEngpassTest, SubjectGroupsCountIntoTheirLeaderAndATeacherOnce)
{
    const auto& s = m_Schule;
    s.de->m_strFachgruppe = "SPR";
    s.ma->m_strFachgruppe = "SPR";
    NeuerUnt(1, {{.fa = s.de, .klassen = {s.k1a}, .le = m_pOffen}}, 2);
    NeuerUnt(2, {{.fa = s.ma, .klassen = {s.k1b}, .le = m_pOffen}}, 1);
    Lehrer(*s.hugo, 4, {"DE", "MA"});

    CFachEngpass(1).Rechnen(0);
    EXPECT_EQ(s.ma->m_nEngpLeitFach, 0);  // DE leads
    EXPECT_EQ(s.de->m_nEngpStd, 30);
    EXPECT_EQ(s.de->m_nEngpOffen, 30);
    EXPECT_EQ(s.de->m_nEngpLehrer, 1);
    EXPECT_EQ(s.de->m_nEngpMaxVfg, 40);
    EXPECT_EQ(s.ma->m_nEngpStd, 0);

    CFachEngpass(0).Rechnen(0);  // without groups each subject counts alone
    EXPECT_EQ(s.ma->m_nEngpLeitFach, -1);
    EXPECT_EQ(s.ma->m_nEngpStd, 10);
    EXPECT_EQ(s.de->m_nEngpLehrer, 1);
    EXPECT_EQ(s.ma->m_nEngpLehrer, 1);
}

}  // namespace
