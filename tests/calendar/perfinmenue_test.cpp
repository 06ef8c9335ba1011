// The menus of the year-period planning's lesson table: the filter
// entries, the column chooser and the cell menu of both planning kinds.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "calendar/perfinmenue.h"

namespace {

std::vector<int> PerFinMenueBefehle(const std::vector<CPerFinMenuePunkt>& punkte)
{
    std::vector<int> befehle;
    for (const CPerFinMenuePunkt& punkt : punkte) befehle.push_back(punkt.m_nBefehl);
    return befehle;
}

}  // namespace

TEST(PerFinMenue, FilterEntriesNameTheirKindAndStudentsOnlyWhenThereAreAny)
{
    const std::vector<CPerFinMenuePunkt> ohne = PerFinFilterMenue(false);
    EXPECT_EQ(PerFinMenueBefehle(ohne), (std::vector<int>{31107, 31108, 31109, 31110}));
    EXPECT_EQ(ohne.front().m_strText, "Filter: Fach");
    EXPECT_EQ(ohne.back().m_strText, "Filter: Raum");
    const std::vector<CPerFinMenuePunkt> mit = PerFinFilterMenue(true);
    ASSERT_EQ(mit.size(), 5U);
    EXPECT_EQ(mit.back().m_nBefehl, 31111);
    EXPECT_EQ(mit.back().m_strText, "Filter: Student");
}

TEST(PerFinMenue, ColumnChooserChecksTheVisibleColumns)
{
    std::array<bool, 10> sichtbar{};
    sichtbar[0] = true;
    sichtbar[9] = true;
    const std::vector<CPerFinMenuePunkt> punkte = PerFinSpaltenMenue(sichtbar);
    ASSERT_EQ(punkte.size(), 10U);
    EXPECT_EQ(punkte[0].m_nBefehl, 31057);
    EXPECT_EQ(punkte[0].m_strText, "Unterricht");
    EXPECT_TRUE(punkte[0].m_bHaken);
    EXPECT_FALSE(punkte[5].m_bHaken);
    EXPECT_EQ(punkte[7].m_strText, "Wstd./Periode min,max");
    EXPECT_EQ(punkte[9].m_nBefehl, 31066);
    EXPECT_EQ(punkte[9].m_strText, "Nicht verplant");
    EXPECT_TRUE(punkte[9].m_bHaken);
}

TEST(PerFinMenue, CellMenuOfBothKinds)
{
    const std::vector<CPerFinMenuePunkt> jahr = PerFinKontextMenue(0, true, false);
    EXPECT_EQ(PerFinMenueBefehle(jahr), (std::vector<int>{31033, 31035, 0, 31034, 31117, 0, 31036, 31078, 0, 31114, 0, 31107,
                                                          31108, 31109, 31110}));
    EXPECT_EQ(jahr[0].m_strText, "Perioden fixieren");
    EXPECT_EQ(jahr[6].m_strText, "Wochenstunden löschen");

    const std::vector<CPerFinMenuePunkt> schwerpunkt = PerFinKontextMenue(1, true, true);
    EXPECT_EQ(PerFinMenueBefehle(schwerpunkt),
              (std::vector<int>{31033, 0, 31034, 0, 31036, 0, 31114, 0, 31107, 31108, 31109, 31110, 31111}));
    EXPECT_EQ(schwerpunkt[0].m_strText, "Zuordnung fixieren");
    EXPECT_EQ(schwerpunkt[2].m_strText, "Zuordnung optimieren");
    EXPECT_EQ(schwerpunkt[4].m_strText, "Schwerpunktszuordnung aufheben");

    // Outside the editable cells only the filters.
    EXPECT_EQ(PerFinMenueBefehle(PerFinKontextMenue(0, false, false)), (std::vector<int>{31114, 0, 31107, 31108, 31109, 31110}));
}
