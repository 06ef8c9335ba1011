// The per-subject block of the substitution statistics report.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/fa.h"
#include "report/fachstatistik.h"
#include "report/liste.h"

namespace {

std::vector<std::string> FachStatistikZeile(const CListeZeile& zeile)
{
    std::vector<std::string> texte;
    for (int i = 0; i < CFachStatistik::kSpalten; ++i) {
        const CListeZellText* t = zeile.Text(i);
        texte.push_back(t != nullptr ? t->strText : "");
    }
    return texte;
}

TEST(FachStatistik, RowsTotalsAndPercentages)
{
    EXPECT_EQ(CFachStatistik::ProzentText(3, 4), "75.0");
    EXPECT_EQ(CFachStatistik::ProzentText(1, 3), "33.3");
    EXPECT_EQ(CFachStatistik::ProzentText(5, 0), "---");

    CFa de;
    de.m_strName = "DE";
    CFa ma;
    ma.m_strName = "MA";
    CListe liste;
    liste.Beginn(0);
    CFachStatistik statistik;
    statistik.FachStatistikSpalten(liste);
    statistik.FachStatistikBlock(liste, {});  // no entries: no block
    EXPECT_TRUE(liste.m_zeilen.empty());

    statistik.FachStatistikBlock(liste, {{&de, 'A', 3, 4, 1, 0}, {&ma, 'B', 2, 0, 0, 2}});
    ASSERT_EQ(liste.m_zeilen.size(), 3U);
    EXPECT_EQ(FachStatistikZeile(*liste.m_zeilen[0]),
              (std::vector<std::string>{"A", "DE", "4", "0", "1", "3", "75.0"}));
    EXPECT_EQ(FachStatistikZeile(*liste.m_zeilen[1]), (std::vector<std::string>{"B", "MA", "0", "2", "0", "2", "---"}));
    EXPECT_EQ(FachStatistikZeile(*liste.m_zeilen[2]),
              (std::vector<std::string>{"Summe", "", "4", "2", "1", "5", "125.0"}));

    statistik.FachStatistikBlock(liste, {{&de, 'A', 0, 0, 0, 0}});
    EXPECT_EQ(FachStatistikZeile(*liste.m_zeilen.back())[6], "---");  // all planned 0
    EXPECT_EQ(statistik.GetGesamt().gehalten, 5);
    EXPECT_EQ(statistik.GetGesamt().geplant, 4);
}

}  // namespace
