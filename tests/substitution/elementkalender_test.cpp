// The element absence calendar's side of the absences: which days it shows
// as absent, and what taking the marks over does to the element's absences.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "substitution/elementkalender.h"
#include "substitution/kalenderschule.h"
#include "support/stpelschule.h"

namespace {

int ElKalTag(int ymd) { return testenv::Datum(ymd).GetTag(); }

class ElementKalenderTest : public VtrDiensteTest {
protected:
    // Takes the marks over, answering every question with `ja`.
    void Uebernehmen(const std::vector<AbsenzLauf>& markiert, bool ja = true)
    {
        CElementKalenderDialoge dialoge;
        dialoge.m_fnFrage = [this, ja](const std::string& frage) {
            fragen.push_back(frage);
            return ja;
        };
        dialoge.m_fnNeu = [this](int von, int bis) { neu.emplace_back(von, bis); };
        ElementAbsenzenUebernehmen(*m_Schule.maier, markiert, dialoge);
    }

    std::vector<std::string> fragen;
    std::vector<AbsenzLauf> neu;
};

TEST_F(ElementKalenderTest, AbsentDaysLeaveOutPartialEdgeDaysAndReachTheYearsEnd)
{
    GespeicherteAbsenz(m_Schule.maier, 20250303, 20250304, 3, 8);  // from period 3
    GespeicherteAbsenz(m_Schule.maier, 20250310, 20250312, 1, 4);  // ends before the last period
    CAbsenz& geloescht = GespeicherteAbsenz(m_Schule.maier, 20250317, 20250318, 1, 8);
    geloescht.Loeschen();
    GespeicherteAbsenz(m_Schule.maier, 20250728, 20250731, 1, 8);
    GespeicherteAbsenz(m_Schule.hugo, 20250305, 20250305, 1, 8);  // another teacher

    const std::vector<AbsenzLauf> bereiche = ElementAbsenzBereiche(*m_Schule.maier, ElKalTag(20240801), ElKalTag(20250731));
    EXPECT_EQ(bereiche, (std::vector<AbsenzLauf>{{ElKalTag(20250304), ElKalTag(20250304)},
                                                 {ElKalTag(20250310), ElKalTag(20250311)},
                                                 {ElKalTag(20250728), ElKalTag(20250731)}}));

    // Taken over unchanged nothing is asked, shortened or entered.
    Uebernehmen(bereiche);
    EXPECT_TRUE(fragen.empty());
    EXPECT_TRUE(neu.empty());
    EXPECT_EQ(TheTavero().GetAbsenzen()[3]->m_Bis.GetYmd(), 20250731);
}

TEST_F(ElementKalenderTest, ReleasedDaysDeleteOrShortenTheAbsenceOnYes)
{
    struct Fall {
        const char* name;
        AbsenzLauf markiert;  // yyyymmdd; {0, 0}: nothing marked
        bool ja;
        const char* frageEnde;
        bool geloescht;
        int von;
        int bis;
    };
    // A three-week absence from Monday 3 to Friday 21 March 2025.
    const std::vector<Fall> faelle = {
        {"unmarked whole", {0, 0}, true, "Löschen ?", true, 20250303, 20250321},
        {"middle week released", {20250303, 20250307}, true, "Löschen ?", true, 20250303, 20250321},
        {"end released", {20250303, 20250314}, true, "verkürzen: 3.3. - 14.3.", false, 20250303, 20250314},
        {"start released", {20250310, 20250321}, true, "verkürzen: 10.3. - 21.3.", false, 20250310, 20250321},
        {"answered No", {20250303, 20250314}, false, "verkürzen: 3.3. - 14.3.", false, 20250303, 20250321},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CAbsenz& absenz = GespeicherteAbsenz(m_Schule.maier, 20250303, 20250321, 1, 8);
        std::vector<AbsenzLauf> markiert;
        if (fall.markiert.first != 0) markiert.emplace_back(ElKalTag(fall.markiert.first), ElKalTag(fall.markiert.second));
        if (std::string(fall.name) == "middle week released") markiert.emplace_back(ElKalTag(20250317), ElKalTag(20250321));
        fragen.clear();
        neu.clear();
        Uebernehmen(markiert, fall.ja);
        ASSERT_EQ(fragen.size(), 1U);
        EXPECT_TRUE(fragen[0].starts_with("Lehrer: Maier\n")) << fragen[0];
        EXPECT_TRUE(fragen[0].ends_with(fall.frageEnde)) << fragen[0];
        EXPECT_EQ(absenz.IsGeloescht(), fall.geloescht);
        EXPECT_EQ(absenz.m_Von.GetYmd(), fall.von);
        EXPECT_EQ(absenz.m_Bis.GetYmd(), fall.bis);
        EXPECT_TRUE(neu.empty());
        TheTavero().DeleteAll();
    }
}

TEST_F(ElementKalenderTest, EachNewRunIsEnteredOnceAndDeletedAbsencesFreeTheirDays)
{
    GespeicherteAbsenz(m_Schule.maier, 20250303, 20250307, 1, 8).Loeschen();
    Uebernehmen({{ElKalTag(20250303), ElKalTag(20250307)}, {ElKalTag(20250317), ElKalTag(20250321)}});
    EXPECT_TRUE(fragen.empty());
    EXPECT_EQ(neu, (std::vector<AbsenzLauf>{{ElKalTag(20250303), ElKalTag(20250307)}, {ElKalTag(20250317), ElKalTag(20250321)}}));
}

TEST_F(ElementKalenderTest, DaysWithoutLessonFollowTheTimetableOfEveryKind)
{
    stpelschule::Unterrichte unterrichte;
    CUnt& unt = unterrichte.Neu(1, {m_Schule.k1a}, {m_Schule.hugo}, {m_Schule.r101});
    stpelschule::Unterrichte::Platziere(unt, 0, 1, {m_Schule.k1a, m_Schule.hugo, m_Schule.r101});
    for (CElement* element : std::vector<CElement*>{m_Schule.k1a, m_Schule.hugo, m_Schule.r101}) {
        SCOPED_TRACE(element->m_strName);
        EXPECT_FALSE(ElementOhneUnterricht(*element, ElKalTag(20250303)));  // a Monday
        EXPECT_TRUE(ElementOhneUnterricht(*element, ElKalTag(20250304)));
    }
    EXPECT_TRUE(ElementOhneUnterricht(*m_Schule.maier, ElKalTag(20250303)));
}

}  // namespace
