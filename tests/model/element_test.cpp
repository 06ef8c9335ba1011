#include <gtest/gtest.h>

#include <string>

#include "base/datum.h"
#include "base/wochentag.h"
#include "model/element.h"
#include "support/testenv.h"

namespace {

// An element with per-weekday rules, as classes, teachers and students have.
class CElementMitRegeln final : public CElement {
public:
    const CTagesWerte* GetTagesWerte() const override { return &m_Regeln; }
    CTagesWerte m_Regeln;
};

// Day number of a yyyymmdd date.
int T(int ymd) { return DatumFromText(std::to_string(ymd), 4).GetTag(); }

// 5 days of 6 periods (the last two in the afternoon): slot 6 * (day - 1) + period.
class ElementZeitwunschTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetWochentagOffset(1);
        testenv::SetZeitraster(5, 6, 2);
        // Tuesday: whole day -1 in force and stored; slot 8 (Tuesday period 2) +3.
        const std::uint32_t codes = 3U << CTagesWerte::kGanzerTag;
        m_Element.m_Regeln.m_Tag[2] = codes | (codes << CTagesWerte::kGespeichert);
        m_Element.m_Zeitwunsch.Set(8, 6);
        m_Element.m_Zeitwunsch.Set(1, 4);
    }
    void TearDown() override { testenv::SetZeitraster(0, 0); }

    CElementMitRegeln m_Element;
};

TEST_F(ElementZeitwunschTest, ClassesTeachersAndStudentsMergeTheirDayRules)
{
    for (const char art : {'K', 'L', 'T'}) {
        SCOPED_TRACE(art);
        m_Element.m_cArt = art;
        EXPECT_EQ(m_Element.GetZeitwunsch(0), 0);
        EXPECT_EQ(m_Element.GetZeitwunsch(1), 4);
        EXPECT_EQ(m_Element.GetZeitwunsch(8), 3);  // the negative day rule wins with flag 2
        EXPECT_EQ(m_Element.GetZeitwunsch(9), 3);
        EXPECT_EQ(m_Element.GetZeitwunsch(31), 0);
    }
    // The element's own values are not changed by a query.
    EXPECT_EQ(m_Element.m_Zeitwunsch.Get(8), 6);
    EXPECT_EQ(m_Element.m_Zeitwunsch.Get(9), 0);

    m_Element.m_cArt = 'R';  // other kinds ignore day rules
    EXPECT_EQ(m_Element.GetZeitwunsch(8), 6);
    EXPECT_EQ(m_Element.GetZeitwunsch(9), 0);

    CElement ohneRegeln;
    ohneRegeln.m_cArt = 'K';
    ohneRegeln.m_Zeitwunsch.Set(3, 2);
    EXPECT_EQ(ohneRegeln.GetZeitwunsch(3), 2);
}

TEST_F(ElementZeitwunschTest, GetZeitwunschAmTagUsesTheWeekdayOfTheDay)
{
    testenv::SetSchuljahr(20230904, 20240628);
    m_Element.m_cArt = 'L';
    EXPECT_EQ(m_Element.GetZeitwunschAmTag(T(20230912), 2), 3);  // a Tuesday
    EXPECT_EQ(m_Element.GetZeitwunschAmTag(T(20230911), 1), 4);  // a Monday
    EXPECT_EQ(m_Element.GetZeitwunschAmTag(T(20230911), 2), 0);
    EXPECT_EQ(m_Element.GetZeitwunschAmTag(T(20230911), 7), 0);   // no such period
    EXPECT_EQ(m_Element.GetZeitwunschAmTag(T(20230916), 1), 0);   // a Saturday
    testenv::SetSchuljahr(0, 0);
}

}  // namespace
