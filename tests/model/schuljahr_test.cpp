#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/wochentag.h"
#include "model/schuljahr.h"
#include "support/testenv.h"

namespace {

class SchuljahrTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetWochentagOffset(1);
        testenv::SetSchuljahr(20240902, 20250711);
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        testenv::SetZeitraster(0, 0);
        testenv::SetSchuljahr(20240902, 20250711);
    }

    static std::string Texte()
    {
        const CSchuljahr& sj = TheSchuljahr();
        return std::string(sj.m_szBeginn.begin(), sj.m_szBeginn.end()) + "-" +
               std::string(sj.m_szEnde.begin(), sj.m_szEnde.end());
    }
};

TEST_F(SchuljahrTest, StartAndEndTextsOfTheDataFile)
{
    struct Fall {
        std::string beginn;
        std::string ende;
        std::string texte;
    };
    const std::vector<Fall> faelle = {
        {"050901", "060630", "20050901-20060630"},  // six characters: years below 80 are 20yy
        {"850901", "860630", "19850901-19860630"},  // from 80 on 19yy
        {"2005 9 1", "2006 630", "20050901-20060630"},  // blank first digits of month and day
    };
    for (const Fall& fall : faelle) {
        CSchuljahr& sj = TheSchuljahr();
        sj.SetBeginnText(fall.beginn);
        sj.SetEndeText(fall.ende);
        EXPECT_EQ(Texte(), fall.texte) << fall.beginn;
        EXPECT_EQ(sj.m_Beginn.YmdText() + "-" + sj.m_Ende.YmdText(), fall.texte) << fall.beginn;
        EXPECT_EQ(sj.m_Bereich.m_Von, sj.m_Beginn);
        EXPECT_EQ(sj.m_Bereich.m_Bis, sj.m_Ende);
    }
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(SchuljahrTest, ABrokenDateGivesMessage1AndTheDefaultYear)
{
    struct Fall {
        std::string beginn;
        std::string ende;
    };
    const std::vector<Fall> faelle = {
        {"20051301", "20060630"},  // month 13
        {"19000901", "20060630"},  // year before 1901
        {"20  0901", "20060630"},  // blank year digits
        {"20050931", "20060630"},  // no such day
        {"20050901", "20060902"},  // more than 365 days
        {"        ", "20060630"},  // blank
    };
    for (const Fall& fall : faelle) {
        testenv::SetSchuljahr(20240902, 20250711);
        testenv::Meldungen().Clear();
        CSchuljahr& sj = TheSchuljahr();
        sj.SetBeginnText(fall.beginn);
        sj.SetEndeText(fall.ende);
        EXPECT_EQ(Texte(), "20050901-20060630") << fall.beginn << " " << fall.ende;
        EXPECT_EQ(sj.m_Beginn.GetYmd(), 20050901) << fall.beginn;
        EXPECT_EQ(sj.m_Ende.GetYmd(), 20060630) << fall.beginn;
        ASSERT_FALSE(testenv::Meldungen().boxes.empty()) << fall.beginn;
        EXPECT_NE(testenv::Meldungen().boxes.front().text.find("Schulbeginn / Schulende falsch"), std::string::npos);
    }
}

TEST_F(SchuljahrTest, WeekTypesAreLimitedTo16)
{
    CSchuljahr& sj = TheSchuljahr();
    const std::vector<std::pair<std::string, int>> faelle = {{" 2", 2}, {"20", 16}, {"-3", 0}, {"  ", 0}};
    for (const auto& [text, anzahl] : faelle) {
        sj.SetWochenTypen(text);
        EXPECT_EQ(sj.m_nWochenTypen, anzahl) << text;
    }
}

TEST_F(SchuljahrTest, AStartAfterTheSchoolDaysOfItsWeekMovesToTheNextWeek)
{
    testenv::SetZeitraster(6, 2);
    CSchuljahr& sj = TheSchuljahr();
    sj.SetBeginnText("20240901");  // a Sunday
    sj.SetEndeText("20250711");
    sj.CheckBeginn();
    EXPECT_EQ(sj.m_Beginn.GetYmd(), 20240902);
    EXPECT_EQ(Texte(), "20240902-20250711");
    EXPECT_EQ(sj.m_ErsteWoche.GetYmd(), 20240902);
    EXPECT_EQ(sj.m_LetzteWoche.GetYmd(), 20250707);
    EXPECT_EQ(sj.m_nSchulwochen, 45);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes.front().text.find("Schulbeginn muss ein Schultag sein"), std::string::npos);

    testenv::Meldungen().Clear();
    sj.CheckBeginn();
    EXPECT_EQ(sj.m_Beginn.GetYmd(), 20240902);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

}  // namespace
